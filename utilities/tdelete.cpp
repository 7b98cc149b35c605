// tdelete: remove the node of `key`.  A node with a left subtree takes the
// key of its in-order predecessor, which is removed in its place; the
// heights are then repaired upwards along the recorded path.
//
// The result is the removed node's parent.  The root pointer is recorded
// twice at the bottom of the path, so that for the root the "parent" two
// places up is the root itself: non-null, as callers test, but not to be
// used.
#include "utilities/tree.h"
#include <stdlib.h>

using namespace vela;

VELA_EXPORT void *tdelete(const void *__restrict key, void **__restrict rootp, TreeCompare cmp)
{
    if (!rootp)
        return nullptr;
    TreeNode **path[kTreePath + 2];
    int n = 0;
    path[n++] = (TreeNode **)rootp;
    path[n++] = (TreeNode **)rootp;
    TreeNode *t = *path[0];
    for (;;) {
        if (!t)
            return nullptr;
        int c = cmp(key, t->key);
        if (c == 0)
            break;
        path[n++] = &t->child[c > 0];
        t = *path[n - 1];
    }
    TreeNode *parent = *path[n - 2];
    TreeNode *removed = t, *heir = t->child[1];
    if (t->child[0]) {
        path[n++] = &t->child[0];
        removed = t->child[0];
        while (removed->child[1]) {
            path[n++] = &removed->child[1];
            removed = removed->child[1];
        }
        t->key = removed->key;
        heir = removed->child[0];
    }
    *path[--n] = heir;
    free(removed);
    while (--n > 0 && tree_rebalance(path[n])) {
    }
    return parent;
}
