// The AVL tree behind tsearch, tfind, tdelete, twalk and tdestroy.
//
// A node begins with its key pointer, so that the node pointer handed to
// callers is a pointer to a pointer to the key, as the standard requires.
// The operations record the path of child pointers from the root on a
// stack; an AVL tree of height 48 would need more nodes than fit in the
// address space, so the stack cannot overflow.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

struct TreeNode {
    const void *key;
    TreeNode *child[2]; // left, right
    int height;         // a leaf is 1, an absent child 0
};
static_assert(sizeof(TreeNode) == 16 && offsetof(TreeNode, key) == 0);

constexpr int kTreePath = 48;

using TreeCompare = int (*)(const void *, const void *);

inline int height(const TreeNode *n) { return n ? n->height : 0; }

// Restores the balance of the subtree at *place after one of its subtrees
// changed height by one; returns how much the subtree's height changed, so
// that the caller can stop walking up once it is 0.
int tree_rebalance(TreeNode **place);

} // namespace vela
