// tsearch: find a key or insert it as a new leaf, then rebalance upwards
// until a subtree's height stays the same.
#include "utilities/tree.h"
#include <stdlib.h>

using namespace vela;

VELA_EXPORT void *tsearch(const void *key, void **rootp, TreeCompare cmp)
{
    if (!rootp)
        return nullptr;
    TreeNode **path[kTreePath + 1];
    int n = 0;
    path[n++] = (TreeNode **)rootp;
    for (TreeNode *t = *path[0]; t; t = *path[n - 1]) {
        int c = cmp(key, t->key);
        if (c == 0)
            return t;
        path[n++] = &t->child[c > 0];
    }
    TreeNode *leaf = (TreeNode *)malloc(sizeof(TreeNode));
    if (!leaf)
        return nullptr;
    leaf->key = key;
    leaf->child[0] = leaf->child[1] = nullptr;
    leaf->height = 1;
    *path[--n] = leaf;
    while (n > 0 && tree_rebalance(path[--n])) {
    }
    return leaf;
}
