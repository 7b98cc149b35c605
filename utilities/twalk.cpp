// twalk: depth first; a leaf is visited once, any other node before,
// between and after its subtrees.
#include "utilities/tree.h"
#include <search.h>

namespace vela {
namespace {

using TreeAction = void (*)(const void *, VISIT, int);

void walk(const TreeNode *t, TreeAction action, int depth)
{
    if (t->height == 1) {
        action(t, leaf, depth);
        return;
    }
    action(t, preorder, depth);
    if (t->child[0])
        walk(t->child[0], action, depth + 1);
    action(t, postorder, depth);
    if (t->child[1])
        walk(t->child[1], action, depth + 1);
    action(t, endorder, depth);
}

} // namespace
} // namespace vela

VELA_EXPORT void twalk(const void *root, vela::TreeAction action)
{
    if (root)
        vela::walk((const vela::TreeNode *)root, action, 0);
}
