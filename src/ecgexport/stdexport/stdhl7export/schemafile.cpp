#include "schemafile.h"

#include <tinyxml.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Terminators after the text handed to the XML library: a UTF-8 lead byte
// makes it step up to three bytes on, over the first terminator when the
// sequence is cut. The text is checked to hold no cut sequence; the spare
// terminators keep even such a step inside the buffer.
const size_t kTerminators = 8;

struct Refusal
{
    QString reason;
    std::string detail;
};

bool refuse(const Refusal &refusal, QString *reason, std::string *detail)
{
    if (reason)
        *reason = refusal.reason;
    if (detail)
        *detail = refusal.detail;
    return false;
}

Refusal systemError(int error, const char *what)
{
    return { qt_error_string(error), std::string(what) + ": " + qt_error_string(error).toStdString() };
}

// Closes a descriptor when it goes out of scope.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Owner and mode of what was opened: this user's, writable by nobody else.
bool ownedAlone(const struct stat &st, bool folder, Refusal *refusal)
{
    if (st.st_uid != ::geteuid()) {
        const std::string what = folder ? "folder" : "file";
        *refusal = { folder ? SchemaFile::tr("所在文件夹属于其他用户") : SchemaFile::tr("属于其他用户"),
                     what + " owned by uid " + std::to_string(st.st_uid) };
        return false;
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        const std::string what = folder ? "folder" : "file";
        *refusal = { folder ? SchemaFile::tr("所在文件夹可被其他用户修改") : SchemaFile::tr("可被其他用户修改"),
                     what + " writable by group or others" };
        return false;
    }
    return true;
}

// Reads the file at path whole, within the bounds of the checks above.
bool readChecked(const char *path, std::string *bytes, Refusal *refusal)
{
    const std::string full = path ? path : "";
    const std::string::size_type cut = full.find_last_of('/');
    const std::string folder = cut == std::string::npos ? std::string(".") : cut == 0 ? std::string("/")
                                                                                      : full.substr(0, cut);
    const std::string name = cut == std::string::npos ? full : full.substr(cut + 1);
    if (name.empty()) {
        *refusal = { SchemaFile::tr("不是普通文件"), "no file name" };
        return false;
    }

    Descriptor dir;
    dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd < 0) {
        *refusal = systemError(errno, "cannot open the folder");
        return false;
    }
    struct stat st;
    if (::fstat(dir.fd, &st) != 0) {
        *refusal = systemError(errno, "cannot examine the folder");
        return false;
    }
    if (!ownedAlone(st, true, refusal))
        return false;

    Descriptor file;
    file.fd = ::openat(dir.fd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        *refusal = systemError(errno, "cannot open the file");
        return false;
    }
    if (::fstat(file.fd, &st) != 0) {
        *refusal = systemError(errno, "cannot examine the file");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *refusal = { SchemaFile::tr("不是普通文件"), "not a regular file" };
        return false;
    }
    if (!ownedAlone(st, false, refusal))
        return false;
    const Refusal tooLong { SchemaFile::tr("大于%1 MiB").arg(SchemaFile::kMaxBytes / (1024 * 1024)),
                            "larger than " + std::to_string(SchemaFile::kMaxBytes) + " bytes" };
    if (st.st_size > SchemaFile::kMaxBytes) {
        *refusal = tooLong;
        return false;
    }
    // The file may still grow while it is read: one byte over the bound is
    // enough to tell.
    bytes->assign(size_t(st.st_size), '\0');
    size_t have = 0;
    for (;;) {
        if (have == bytes->size())
            bytes->resize(std::min<size_t>(have + 65536, size_t(SchemaFile::kMaxBytes) + 1));
        if (have == bytes->size())
            break;
        const ssize_t got = ::read(file.fd, &(*bytes)[have], bytes->size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *refusal = systemError(errno, "cannot read the file");
            return false;
        }
        if (got == 0)
            break;
        have += size_t(got);
    }
    bytes->resize(have);
    if (have > size_t(SchemaFile::kMaxBytes)) {
        *refusal = tooLong;
        return false;
    }
    return true;
}

// The offset of the first byte that is not part of UTF-8 text XML can hold
// (a cut, overlong or invalid sequence, a surrogate, a control character
// other than tab, line feed and carriage return), or npos.
std::string::size_type firstNonText(const std::string &text)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned c = s[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f)
                return i;
            ++i;
            continue;
        }
        size_t length;
        unsigned low = 0x80, high = 0xbf; // range of the second byte
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            if (c == 0xe0)
                low = 0xa0; // overlong
            else if (c == 0xed)
                high = 0x9f; // surrogates
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0)
                low = 0x90; // overlong
            else if (c == 0xf4)
                high = 0x8f; // past U+10FFFF
        } else {
            return i;
        }
        if (n - i < length || s[i + 1] < low || s[i + 1] > high)
            return i;
        for (size_t k = 2; k < length; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xbf)
                return i;
        }
        i += length;
    }
    return std::string::npos;
}

// Line ends as XML reads them: CR LF and a lone CR become LF.
void normaliseLineEnds(std::string *text)
{
    size_t out = 0;
    const size_t n = text->size();
    for (size_t i = 0; i < n; ++i) {
        char c = (*text)[i];
        if (c == '\r') {
            c = '\n';
            if (i + 1 < n && (*text)[i + 1] == '\n')
                ++i;
        }
        (*text)[out++] = c;
    }
    text->resize(out);
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Every "&#" begins a character reference of the plain form, "&#" and
// decimal digits or "&#x" and hexadecimal digits, then ";", naming a
// character. The XML library takes a reference to reach the next ";",
// whatever lies between, so another form could hide markup from the depth
// measure.
bool plainReferences(const std::string &text)
{
    for (std::string::size_type at = text.find("&#"); at != std::string::npos; at = text.find("&#", at + 2)) {
        std::string::size_type i = at + 2;
        const bool hex = i < text.size() && text[i] == 'x';
        if (hex)
            ++i;
        const std::string::size_type first = i;
        unsigned long value = 0;
        while (i < text.size() && (hex ? isHex(text[i]) : (text[i] >= '0' && text[i] <= '9')) && i - first < 8) {
            const char c = text[i];
            value = value * (hex ? 16 : 10)
                + unsigned(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            ++i;
        }
        if (i == first || i >= text.size() || text[i] != ';' || value == 0 || value > 0x10ffff)
            return false;
    }
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// An XML declaration at at, of the plain form: "<?xml", attributes each
// after white space as a name, "=" and a quoted value without quotes, white
// space, "<", ">" or "&", white space, "?>". Sets *end past it. The library
// reads a declaration by its own rules, which for this form end where the
// form ends.
bool plainDeclaration(const std::string &text, size_t at, size_t *end)
{
    size_t i = at + 5;
    const size_t n = text.size();
    for (;;) {
        const size_t spaceStart = i;
        while (i < n && isSpace(text[i]))
            ++i;
        if (text.compare(i, 2, "?>") == 0) {
            *end = i + 2;
            return true;
        }
        if (i == spaceStart || i >= n || !isNameStart(text[i]))
            return false;
        while (i < n && isNameChar(text[i]))
            ++i;
        if (i + 1 >= n || text[i] != '=' || (text[i + 1] != '"' && text[i + 1] != '\''))
            return false;
        const char quote = text[i + 1];
        i += 2;
        while (i < n && text[i] != quote) {
            const char c = text[i];
            if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '&' || isSpace(c))
                return false;
            ++i;
        }
        if (i >= n)
            return false;
        ++i;
    }
}

} // namespace

int SchemaFile::nestingDepth(const std::string &text, int limit)
{
    // The library's reading, markup by markup: comments to "-->", CDATA to
    // "]]>", a declaration (any letter case) by its attributes, an element's
    // start tag to the first ">" outside quoted values (closing it at once
    // when "/" stands before that ">"), an end tag one level up; any other
    // "<" (other "<?", "<!", a "<" before no letter) to the next ">". When
    // markup is not closed the library stops there too. The depth counts
    // elements as the library's tree holds them, leaves included.
    if (!plainReferences(text))
        return -1;
    const size_t n = text.size();
    int depth = 0;
    int deepest = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        const unsigned char next = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0;
        size_t end = std::string::npos;
        if (text.compare(i, 4, "<!--") == 0) {
            end = text.find("-->", i + 4);
            if (end != std::string::npos)
                end += 3;
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            end = text.find("]]>", i + 9);
            if (end != std::string::npos)
                end += 3;
        } else if (n - i >= 5 && ::strncasecmp(text.c_str() + i, "<?xml", 5) == 0) {
            if (!plainDeclaration(text, i, &end))
                return -1;
        } else if (next == '/') {
            depth = std::max(0, depth - 1);
            end = text.find('>', i);
            if (end != std::string::npos)
                ++end;
        } else if ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') || next == '_' || next >= 0x80) {
            char quote = 0;
            char last = 0;
            for (size_t j = i + 1; j < n; ++j) {
                const char c = text[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                    last = c;
                } else if (c == '>') {
                    end = j + 1;
                    break;
                } else {
                    last = c;
                }
            }
            // An element closed at once, or whose tag never ends, is one
            // level deeper still, without content.
            const bool open = end != std::string::npos && last != '/';
            deepest = std::max(deepest, depth + 1);
            if (open)
                ++depth;
            if (deepest > limit)
                return deepest;
        } else {
            end = text.find('>', i + 1);
            if (end != std::string::npos)
                ++end;
        }
        if (end == std::string::npos)
            break;
        i = end;
    }
    return deepest;
}

bool SchemaFile::readText(const char *path, std::string *text, QString *reason, std::string *detail)
{
    Refusal refusal;
    if (!readChecked(path, text, &refusal))
        return refuse(refusal, reason, detail);
    const std::string::size_type bad = firstNonText(*text);
    if (bad != std::string::npos)
        return refuse({ tr("不是有效的UTF-8文本"), "not UTF-8 text without control characters at byte "
                                                   + std::to_string(bad) },
                      reason, detail);
    normaliseLineEnds(text);
    const int depth = nestingDepth(*text);
    if (depth < 0)
        return refuse({ malformedText(), "a character reference or XML declaration of another form" }, reason,
                      detail);
    if (depth > kMaxNesting)
        return refuse({ tooLargeText(), "elements nested deeper than " + std::to_string(kMaxNesting) }, reason,
                      detail);
    return true;
}

bool SchemaFile::parse(const char *path, TiXmlDocument &document, QString *reason, std::string *detail)
{
    std::string text;
    if (!readText(path, &text, reason, detail))
        return false;
    text.append(kTerminators, '\0');
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        return refuse({ malformedText(), document.ErrorDesc() }, reason, detail);
    return true;
}

QString SchemaFile::cannotReadText(const QString &path, const QString &reason)
{
    return tr("HL7模板文件“%1”无法读取（%2）！").arg(path, reason);
}

QString SchemaFile::malformedText()
{
    return tr("XML格式异常");
}

QString SchemaFile::tooLargeText()
{
    return tr("层次过深或内容过多");
}

QString SchemaFile::notIncludedText(const QString &name)
{
    return tr("未包含“%1”").arg(name);
}
