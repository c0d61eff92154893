/*
 * Converts between narrow texts and numbers with the C library: atoi, atol and atof for reading,
 * and snprintf into a 32-byte stack buffer for writing. Every writer assigns its result to the one
 * static string from shared() and returns a reference to it. trim and split use only std::string
 * searches.
 */
#include "uxtype.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Number texts are at most 31 characters long (a 32-byte buffer).
const int kNumberText = 32;

// The function-local static is created on first use, so no order of static initialisation across
// files matters.
std::string &shared()
{
    static std::string text;
    return text;
}

template <typename T>
const std::string &format(const char *fmt, T value)
{
    char buf[kNumberText];
    std::snprintf(buf, sizeof buf, fmt, value);
    // The assignment copies the stack buffer into the shared string, which outlives this call.
    return shared() = buf;
}

template <typename T>
const std::string &fixed(const char *fmt, int decimals, T value)
{
    char buf[kNumberText];
    std::snprintf(buf, sizeof buf, fmt, decimals, value);
    return shared() = buf;
}

} // namespace

UxType::~UxType() = default;

int UxType::toInt(const std::string &text)
{
    return std::atoi(text.c_str());
}

long UxType::toLong(const std::string &text)
{
    return std::atol(text.c_str());
}

double UxType::toDouble(const std::string &text)
{
    return std::atof(text.c_str());
}

const std::string &UxType::toString(char value)
{
    return shared() = std::string(1, value);
}

const std::string &UxType::toString(short value) { return format("%hd", value); }
const std::string &UxType::toString(int value) { return format("%d", value); }
const std::string &UxType::toString(long value) { return format("%ld", value); }
const std::string &UxType::toString(long long value) { return format("%lld", value); }
const std::string &UxType::toString(unsigned short value) { return format("%hu", value); }
const std::string &UxType::toString(unsigned int value) { return format("%u", value); }
const std::string &UxType::toString(unsigned long value) { return format("%lu", value); }
const std::string &UxType::toString(unsigned long long value) { return format("%llu", value); }

// The precision goes in as an argument rather than into a built format
// string, so no count of decimals can overrun a format buffer.
const std::string &UxType::toString(float value, int decimals) { return fixed("%0.*f", decimals, double(value)); }
const std::string &UxType::toString(double value, int decimals) { return fixed("%0.*f", decimals, value); }
const std::string &UxType::toString(long double value, int decimals) { return fixed("%0.*Lf", decimals, value); }

void UxType::trim(std::string &text)
{
    text.erase(0, text.find_first_not_of(' '));   // npos: all blank, erase all
    text.erase(text.find_last_not_of(' ') + 1);   // npos + 1 == 0
    // Blanks are removed before line ends, so "ab \r\n" ends as "ab ": the blank in front of the
    // line end stays.
    text.erase(text.find_last_not_of('\n') + 1);
    text.erase(text.find_last_not_of('\r') + 1);
}

void UxType::split(const std::string &text, const std::string &delimiters, std::vector<std::string> &out)
{
    // out is cleared first, so pieces from an earlier call never mix with the new ones.
    out.clear();
    std::string::size_type from = 0;
    for (;;) {
        // from moves one past each hit; after a final delimiter it equals text.size(), and substr
        // there yields the trailing empty piece.
        const std::string::size_type at = text.find_first_of(delimiters, from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return;
        }
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}
