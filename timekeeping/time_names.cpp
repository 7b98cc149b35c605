// The C locale's abbreviated names, which asctime prints whatever the
// locale.
#include "timekeeping/format.h"

namespace vela {

const char c_abbreviated_days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char c_abbreviated_months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace vela
