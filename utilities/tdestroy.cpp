// tdestroy: frees every node after its subtrees, handing each key to
// `freekey` first when it is given.
#include "utilities/tree.h"
#include <stdlib.h>

namespace vela {
namespace {

void destroy(TreeNode *t, void (*freekey)(void *))
{
    if (!t)
        return;
    destroy(t->child[0], freekey);
    destroy(t->child[1], freekey);
    if (freekey)
        freekey((void *)t->key);
    free(t);
}

} // namespace
} // namespace vela

VELA_EXPORT void tdestroy(void *root, void (*freekey)(void *))
{
    vela::destroy((vela::TreeNode *)root, freekey);
}
