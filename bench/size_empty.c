/* An empty static program: the text of the start-up and exit alone. */
int main(void) { return 0; }
