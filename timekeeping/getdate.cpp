// getdate and getdate_r: the input is tried against each line of the file
// DATEMSK names, as a strptime format, until one reads all of it.
#include "runtime/base.h"
#include <errno.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

namespace vela {

namespace {

// getdate_err values.
constexpr int kNoTemplateFile = 1, kCannotOpen = 2, kReadError = 5, kNoMemory = 6,
              kNoMatch = 7;
constexpr int kLineMax = 100;

int match_templates(const char *s, struct tm *out)
{
    int cancel;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancel);
    int err = 0;
    const char *path = getenv("DATEMSK");
    FILE *f = path ? fopen(path, "rbe") : nullptr;
    if (!path) {
        err = kNoTemplateFile;
    } else if (!f) {
        err = errno == ENOMEM ? kNoMemory : kCannotOpen;
    } else {
        err = kNoMatch;
        char line[kLineMax];
        // A line keeps its line feed: as white space in the format it
        // matches the end of the input.
        while (fgets(line, sizeof line, f)) {
            struct tm tm = {};
            const char *end = strptime(s, line, &tm);
            if (end && !*end) {
                *out = tm;
                err = 0;
                break;
            }
        }
        if (err && ferror(f))
            err = kReadError;
        fclose(f);
    }
    pthread_setcancelstate(cancel, nullptr);
    return err;
}

struct tm getdate_result;

} // namespace

} // namespace vela

using namespace vela;

extern "C" {
VELA_PUBLIC int getdate_err;
}

VELA_EXPORT struct tm *getdate(const char *s)
{
    int err = match_templates(s, &getdate_result);
    if (err) {
        getdate_err = err;
        return nullptr;
    }
    return &getdate_result;
}

// The reentrant form reports the getdate_err code as its result.
VELA_EXPORT int getdate_r(const char *s, struct tm *tm) { return match_templates(s, tm); }
