/* hcreate/hsearch/hdestroy and the _r forms: a table made for 0 entries
 * grows as keys are entered (three quarters full at most, so it is never
 * full), ENTER of a present key returns the existing entry unchanged, FIND
 * of an absent key returns null, and separate _r tables do not see each
 * other's keys.
 * vela-test: cflags=-fno-builtin */
#define _GNU_SOURCE
#include "../lib/check.h"
#include <search.h>
#include <stdio.h>
#include <stdlib.h>

static char names[5000][12];

int main(void)
{
    CHECK_INT(hcreate(0), 1);
    for (int i = 0; i < 5000; i++) {
        snprintf(names[i], sizeof names[i], "k%d", i * 7919);
        ENTRY e = {names[i], (void *)(long)i};
        ENTRY *r = hsearch(e, ENTER);
        CHECK(r != NULL && r->key == names[i]);
        /* every key entered so far is still found after each growth */
        if ((i & (i + 1)) == 0 || i < 20)
            for (int j = 0; j <= i; j++) {
                ENTRY f = {names[j], NULL};
                ENTRY *g = hsearch(f, FIND);
                if (!g || g->data != (void *)(long)j) {
                    CASE_AT(j);
                    CHECK(!"entered key found with its data");
                    break;
                }
            }
    }
    char copy[] = "k7919";
    ENTRY again = {copy, (void *)-1L};
    ENTRY *r = hsearch(again, ENTER);
    CHECK(r != NULL && r->key == names[1] && r->data == (void *)1L);
    ENTRY missing = {"absent", NULL};
    CHECK(hsearch(missing, FIND) == NULL);
    hdestroy();

    struct hsearch_data a = {0}, b = {0};
    CHECK_INT(hcreate_r(10, &a), 1);
    CHECK_INT(hcreate_r(10, &b), 1);
    ENTRY x = {"x", (void *)1}, *out;
    CHECK_INT(hsearch_r(x, ENTER, &out, &a), 1);
    CHECK(out && out->data == (void *)1);
    CHECK_INT(hsearch_r(x, FIND, &out, &b), 0);
    CHECK(out == NULL);
    CHECK_INT(hsearch_r(x, FIND, &out, &a), 1);
    hdestroy_r(&a);
    hdestroy_r(&b);
    CHECK(a.__tab == NULL);

    /* Growth, seen in the table record this library documents (entries,
     * mask, count): a table for 0 has 8 slots; the 7th key makes it more
     * than three quarters full (7 > 7 - 7/4), and it doubles. */
    struct record {
        ENTRY *entries;
        size_t mask, used;
    };
    struct hsearch_data t = {0};
    CHECK_INT(hcreate_r(0, &t), 1);
    const struct record *rec = (const struct record *)t.__tab;
    CHECK_INT(rec->mask, 7);
    for (int i = 0; i < 7; i++) {
        ENTRY e = {names[i], NULL};
        CHECK_INT(hsearch_r(e, ENTER, &out, &t), 1);
        CHECK_INT(rec->mask, i < 6 ? 7 : 15);
    }
    CHECK_INT(rec->used, 7);
    hdestroy_r(&t);
    return check_done();
}
