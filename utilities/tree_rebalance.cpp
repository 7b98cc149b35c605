// One AVL rebalancing step (tree.h).
#include "utilities/tree.h"

namespace vela {

int tree_rebalance(TreeNode **place)
{
    TreeNode *x = *place;
    int h0 = height(x->child[0]), h1 = height(x->child[1]);
    int old = x->height;
    if (h0 - h1 + 1 >= 0 && h0 - h1 + 1 <= 2) {
        x->height = (h0 > h1 ? h0 : h1) + 1;
        return x->height - old;
    }
    int d = h0 < h1; // the deeper side
    TreeNode *y = x->child[d];
    TreeNode *z = y->child[!d];
    int hz = height(z);
    if (hz > height(y->child[d])) {
        // Double rotation: z rises above both x and y.
        x->child[d] = z->child[!d];
        y->child[!d] = z->child[d];
        z->child[!d] = x;
        z->child[d] = y;
        x->height = y->height = hz;
        z->height = hz + 1;
        *place = z;
    } else {
        // Single rotation: y rises, x takes y's inner subtree.
        x->child[d] = z;
        y->child[!d] = x;
        x->height = hz + 1;
        y->height = hz + 2;
        *place = y;
    }
    return (*place)->height - old;
}

} // namespace vela
