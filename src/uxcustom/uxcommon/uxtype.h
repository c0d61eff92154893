#ifndef UXTYPE_H
#define UXTYPE_H

#include <string>
#include <vector>

// Conversions between numbers and narrow texts, and trimming and splitting,
// for the file writers of the report export.
//
// Every toString overload writes into one shared static text and returns a
// reference to it: the result is valid only until the next toString call of
// any overload, on any thread. Copy it before calling toString again; only
// the export's worker thread calls these. Number texts are cut after 31
// characters.
class UxType
{
public:
    virtual ~UxType();

    // C atoi, atol and atof of the text: leading white space skipped,
    // conversion stops at the first character that does not fit, 0 for none.
    static int toInt(const std::string &text);
    static long toLong(const std::string &text);
    static double toDouble(const std::string &text);

    static const std::string &toString(char value);   // the one character
    static const std::string &toString(short value);
    static const std::string &toString(int value);
    static const std::string &toString(long value);
    static const std::string &toString(long long value);
    static const std::string &toString(unsigned short value);
    static const std::string &toString(unsigned int value);
    static const std::string &toString(unsigned long value);
    static const std::string &toString(unsigned long long value);
    // Fixed point with that many decimals ("%0.<decimals>f"); a negative
    // count gives the C default of six.
    static const std::string &toString(float value, int decimals);
    static const std::string &toString(double value, int decimals);
    static const std::string &toString(long double value, int decimals);

    // Removes, in this order, leading blanks, trailing blanks, trailing line
    // feeds and trailing carriage returns (' ', '\n', '\r' only).
    static void trim(std::string &text);

    // Replaces *out by the pieces of text between the characters of
    // delimiters, empty pieces included: "a,,b" gives "a", "", "b"; "a," gives
    // "a", ""; an empty text gives one empty piece.
    static void split(const std::string &text, const std::string &delimiters, std::vector<std::string> &out);
};

#endif // UXTYPE_H
