/* Process start-up and exit: an empty main. */
int main(void)
{
    return 0;
}
