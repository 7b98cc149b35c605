/* tsearch, tfind, tdelete, twalk and tdestroy against a shadow set under
 * random operations.  After every batch the tree is walked through its
 * nodes (key, left, right, height: the node layout this library documents)
 * to check the AVL invariant, the stored heights, the order of the keys and
 * that it holds exactly the shadow set; twalk must visit the same keys in
 * order.
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <search.h>
#include <stdlib.h>

struct node {
    const void *key;
    struct node *left, *right;
    int height;
};

#define KEYS 512
static int keys[KEYS];
static unsigned char present[KEYS];
static long frees;

static int cmp(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

/* Height of the subtree, or -1 when any invariant fails below. */
static int verify(const struct node *n, int lo, int hi, int *count)
{
    if (!n)
        return 0;
    int k = *(const int *)n->key;
    if (k < lo || k > hi)
        return -1;
    int l = verify(n->left, lo, k - 1, count), r = verify(n->right, k + 1, hi, count);
    if (l < 0 || r < 0 || l - r > 1 || r - l > 1)
        return -1;
    int h = (l > r ? l : r) + 1;
    if (n->height != h || !present[k])
        return -1;
    ++*count;
    return h;
}

static int walk_last, walk_bad, walk_count;
static void visit(const void *nodep, VISIT which, int depth)
{
    (void)depth;
    if (which != postorder && which != leaf)
        return;
    int k = **(int *const *)nodep;
    if (k <= walk_last)
        walk_bad = 1;
    walk_last = k;
    walk_count++;
}

static void check_tree(void *root, int expected)
{
    int count = 0;
    CHECK(verify(root, 0, KEYS, &count) >= 0);
    CHECK_INT(count, expected);
    walk_last = -1, walk_bad = 0, walk_count = 0;
    twalk(root, visit);
    CHECK(!walk_bad);
    CHECK_INT(walk_count, expected);
}

static void count_free(void *key)
{
    (void)key;
    frees++;
}

static int depth_seen[4], leaf_calls;
static void single(const void *nodep, VISIT which, int depth)
{
    (void)nodep;
    depth_seen[which]++;
    if (which == leaf && depth == 0)
        leaf_calls++;
}

int main(void)
{
    for (int i = 0; i < KEYS; i++)
        keys[i] = i;
    void *root = NULL;
    int size = 0;
    unsigned long long rng = 88172645463325252ull;
    for (int round = 0; round < 200; round++) {
        for (int op = 0; op < 50; op++) {
            rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
            int k = (int)(rng >> 40) % KEYS;
            int key = k; /* a distinct object with the same value */
            if (rng & 1) {
                void *n = tsearch(&keys[k], &root, cmp);
                CHECK(n != NULL && **(int **)n == k);
                size += !present[k];
                if (present[k])
                    CHECK(*(int **)n == &keys[k]); /* the stored key, not a new node */
                present[k] = 1;
            } else {
                void *parent = tdelete(&key, &root, cmp);
                CHECK((parent != NULL) == present[k]);
                size -= present[k];
                present[k] = 0;
            }
            void *f = tfind(&key, &root, cmp);
            CHECK((f != NULL) == present[k]);
        }
        check_tree(root, size);
    }
    frees = 0;
    tdestroy(root, count_free);
    CHECK_INT(frees, size);

    /* Ascending insertions keep the height logarithmic: 1000 keys, at most 14. */
    static int many[1000];
    root = NULL;
    for (int i = 0; i < 1000; i++) {
        many[i] = i;
        tsearch(&many[i], &root, cmp);
    }
    CHECK(((struct node *)root)->height <= 14);
    tdestroy(root, NULL);

    /* One node: twalk calls leaf once at depth 0; deleting it empties the
     * tree and still returns non-null. */
    root = NULL;
    tsearch(&keys[7], &root, cmp);
    twalk(root, single);
    CHECK_INT(leaf_calls, 1);
    CHECK_INT(depth_seen[preorder] + depth_seen[postorder] + depth_seen[endorder], 0);
    CHECK(tdelete(&keys[7], &root, cmp) != NULL);
    CHECK(root == NULL);
    CHECK(tdelete(&keys[7], &root, cmp) == NULL);
    CHECK(tsearch(&keys[1], NULL, cmp) == NULL);
    CHECK(tfind(&keys[1], NULL, cmp) == NULL);
    CHECK(tdelete(&keys[1], NULL, cmp) == NULL);
    return check_done();
}
