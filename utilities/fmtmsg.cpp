// fmtmsg: one line "label: SEVERITY: text\nTO FIX: action tag" to standard
// error (the components MSGVERB selects) and/or the console.
#include "utilities/cancel_off.h"
#include <fcntl.h>
#include <fmtmsg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace vela {
namespace {

// Writes the message to the console with all its components, to standard error with those MSGVERB
// selects, or to both. fmtmsg turns the severity number into its label, write_message blanks
// whatever is unselected or null, and each destination that fails sets its own bit in the result.
constexpr const char *kSeverities[] = {nullptr, "HALT: ", "ERROR: ", "WARNING: ", "INFO: "};
// The order is tied to the enum below: a keyword's index is its component's bit number, so "text"
// at index 2 gives 4.
constexpr const char *kKeywords[] = {"label", "severity", "text", "action", "tag"};
enum : unsigned { kLabel = 1, kSeverity = 2, kText = 4, kAction = 8, kTag = 16, kAll = 31 };

// The components MSGVERB selects: a colon-separated list of keywords; an
// unset or empty variable, or an unknown word, selects all.
unsigned selected_components()
{
    const char *v = getenv("MSGVERB");
    if (!v || !*v)
        return kAll;
    unsigned mask = 0;
    while (*v) {
        size_t n = strcspn(v, ":");
        unsigned bit = 0;
        for (unsigned i = 0; i < 5; i++)
            if (strlen(kKeywords[i]) == n && memcmp(v, kKeywords[i], n) == 0)
                bit = 1u << i;
        // An empty word counts as unknown too: "text::tag" selects all, while the trailing colon
        // in "text:" just ends the loop.
        if (!bit)
            return kAll;
        mask |= bit;
        v += n;
        if (*v == ':')
            v++;
    }
    return mask;
}

int write_message(int fd, unsigned mask, const char *label, const char *severity, const char *text,
                  const char *action, const char *tag)
{
    // Null becomes "" here, so the format below can test the first character of label and action
    // to decide on their separators.
    auto pick = [mask](unsigned bit, const char *s) { return (mask & bit) && s ? s : ""; };
    label = pick(kLabel, label);
    severity = pick(kSeverity, severity);
    text = pick(kText, text);
    action = pick(kAction, action);
    tag = pick(kTag, tag);
    return dprintf(fd, "%s%s%s%s%s%s%s%s\n", label, *label ? ": " : "", severity, text,
                   *action ? "\nTO FIX: " : "", action, *action ? " " : "", tag);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int fmtmsg(long classification, const char *label, int severity, const char *text,
                       const char *action, const char *tag)
{
    // Any other severity gives null, which prints as nothing.
    const char *sev = severity >= MM_HALT && severity <= MM_INFO ? kSeverities[severity] : nullptr;
    NoCancel no_cancel;
    int result = MM_OK;
    if (classification & MM_CONSOLE) {
        int fd = open("/dev/console", O_WRONLY | O_CLOEXEC);
        if (fd < 0 || write_message(fd, kAll, label, sev, text, action, tag) < 0)
            result |= MM_NOCON;
        if (fd >= 0)
            close(fd);
    }
    if ((classification & MM_PRINT) &&
        write_message(STDERR_FILENO, selected_components(), label, sev, text, action, tag) < 0)
        result |= MM_NOMSG;
    // Only a failure of both destinations becomes MM_NOTOK; a single one is reported by its own
    // bit.
    return result == (MM_NOCON | MM_NOMSG) ? MM_NOTOK : result;
}
