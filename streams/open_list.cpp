// The list of open streams (every stream but the standard ones and the
// private temporary and caller-buffer streams), newest first, under one
// internal lock.  Lock order: this lock, then stream locks.
#include "streams/file.h"
#include "threading/lock.h"

namespace vela {
namespace {
File *open_head;
} // namespace
volatile int open_list_word;  // fork takes it too

File **open_list_lock()
{
    lock(&open_list_word);
    return &open_head;
}

void open_list_unlock() { unlock(&open_list_word); }

File *open_list_add(File *f)
{
    File **head = open_list_lock();
    f->prev = nullptr;
    f->next = *head;
    if (*head)
        (*head)->prev = f;
    *head = f;
    open_list_unlock();
    return f;
}

void open_list_remove(File *f)
{
    File **head = open_list_lock();
    if (f->prev)
        f->prev->next = f->next;
    if (f->next)
        f->next->prev = f->prev;
    if (*head == f)
        *head = f->next;
    open_list_unlock();
}

} // namespace vela
