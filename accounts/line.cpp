// Line input for the account files.
#include "accounts/accounts.h"
#include "alloc/private.h"
#include <stdlib.h>

namespace vela {

// Only a line feed that is there is removed: the last line of a file
// written without a final line feed keeps its last character (its shell,
// member list or flag field would otherwise lose one).
bool read_line(File *f, LineBuffer *line)
{
    ssize_t n = getdelim_unlocked(&line->data, &line->size, '\n', f);
    if (n < 0)
        return false;
    if (n && line->data[n - 1] == '\n')
        line->data[n - 1] = 0;
    return true;
}

// The buffer belongs to getline's discipline (the public allocator), so
// that the same pair can go on being used with it.
bool reserve_line(LineBuffer *line, size_t n)
{
    if (line->size >= n)
        return true;
    char *p = (char *)realloc(line->data, n);
    if (!p)
        return false;
    line->data = p;
    line->size = n;
    return true;
}

void free_line(LineBuffer *line)
{
    free(line->data);
    *line = {};
}

void free_members(MemberArray *mem)
{
    private_free(mem->data);
    *mem = {};
}

} // namespace vela
