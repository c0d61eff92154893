/*
 * Builds date, time, number and path texts as std::string, formatting with snprintf into 20-byte
 * stack buffers. Date and time come from UxClock through localNow. The path helpers share
 * cutAtLastSeparator, and baseName, completeSuffix and suffix all start from fileName.
 */
#include "uxcommon.h"

#include "uxclock.h"

#include <cstdio>
#include <ctime>

namespace {

// Date, time and number texts are at most this long (a 20-byte buffer).
const int kShortText = 20;

// The program's clock (UxClock), broken down as the C library does.
std::tm localNow()
{
    // Only the date and time fields are filled; tm_wday, tm_yday and tm_isdst stay zero, and no
    // format here reads them.
    const QDateTime now = UxClock::currentDateTime();
    std::tm tm{};
    tm.tm_year = now.date().year() - 1900;
    tm.tm_mon = now.date().month() - 1;
    tm.tm_mday = now.date().day();
    tm.tm_hour = now.time().hour();
    tm.tm_min = now.time().minute();
    tm.tm_sec = now.time().second();
    return tm;
}

// Strips spaces only, not tabs or line ends; a null or all-blank path gives an empty string.
std::string trimmedPath(const char *path)
{
    if (!path)
        return std::string();
    std::string p(path);
    const std::string::size_type first = p.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return p.substr(first, p.find_last_not_of(' ') - first + 1);
}

const char kSeparators[] = "/\\";

// Trims the path into *p and finds its last separator *sep. Returns false
// when there is none, or only one at the very start. Otherwise a trailing
// separator is dropped first and *sep is the last one left (npos if none).
bool cutAtLastSeparator(const char *path, std::string *p, std::string::size_type *sep)
{
    *p = trimmedPath(path);
    *sep = p->find_last_of(kSeparators);
    // "/x" has its only separator at 0, so dirName gives "." and fileName gives "/x" unchanged.
    if (*sep == std::string::npos || *sep == 0)
        return false;
    // Example: "a/b/" loses its trailing '/' and becomes "a/b", sep moves to 1, so dirName gives
    // "a" and fileName gives "b".
    if (*sep == p->size() - 1) {
        p->erase(*sep);
        *sep = p->find_last_of(kSeparators);
    }
    return true;
}

} // namespace

UxCommon::~UxCommon() = default;

std::string UxCommon::currentDate()
{
    const std::tm tm = localNow();
    char buf[kShortText];
    // tm_year and tm_mon hold offsets from localNow, so 1900 and 1 are added back before month and
    // day are padded to two digits.
    std::snprintf(buf, sizeof buf, "%4d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::string UxCommon::currentTime()
{
    const std::tm tm = localNow();
    char buf[kShortText];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string UxCommon::intToString(int value)
{
    char buf[kShortText];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

std::string UxCommon::floatToString(float value)
{
    char buf[kShortText];
    std::snprintf(buf, sizeof buf, "%.3f", double(value));
    return buf;
}

std::string UxCommon::dirName(const char *path)
{
    std::string p;
    std::string::size_type sep;
    if (!cutAtLastSeparator(path, &p, &sep))
        return ".";
    return sep == std::string::npos ? p : p.substr(0, sep);
}

std::string UxCommon::fileName(const char *path)
{
    std::string p;
    std::string::size_type sep;
    if (!cutAtLastSeparator(path, &p, &sep))
        return p;
    return sep == std::string::npos ? p : p.substr(sep + 1);
}

std::string UxCommon::baseName(const char *path)
{
    const std::string name = fileName(path);
    const std::string::size_type dot = name.find('.');
    // dot > 0 keeps a leading dot in the name: ".profile" is its own base name and has an empty
    // suffix.
    return dot != std::string::npos && dot > 0 ? name.substr(0, dot) : name;
}

std::string UxCommon::completeSuffix(const char *path)
{
    const std::string name = fileName(path);
    const std::string::size_type dot = name.find('.');
    return dot != std::string::npos && dot > 0 ? name.substr(dot + 1) : std::string();
}

std::string UxCommon::suffix(const char *path)
{
    const std::string name = fileName(path);
    const std::string::size_type dot = name.rfind('.');
    // rfind takes the last dot, so "a.tar.gz" gives "gz" here, while completeSuffix gives
    // "tar.gz".
    return dot != std::string::npos && dot > 0 ? name.substr(dot + 1) : std::string();
}

void UxCommon::printDebugPrefix(const char *first, const char *second, int number)
{
    const std::tm tm = localNow();
    // Null labels print as empty text instead of reaching %s.
    std::printf("[%4d-%02d-%02d %02d:%02d:%02d][%s %s %d] ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, first ? first : "", second ? second : "", number);
    // Flushing makes the prefix appear even though no newline follows it.
    std::fflush(stdout);
}
