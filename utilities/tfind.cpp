// tfind: the node holding a key equal to `key`, or null.
#include "utilities/tree.h"

using namespace vela;

VELA_EXPORT void *tfind(const void *key, void *const *rootp, TreeCompare cmp)
{
    if (!rootp)
        return nullptr;
    TreeNode *t = (TreeNode *)*rootp;
    while (t) {
        int c = cmp(key, t->key);
        if (c == 0)
            return t;
        t = t->child[c > 0];
    }
    return nullptr;
}
