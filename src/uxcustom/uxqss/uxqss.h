#ifndef UXQSS_H
#define UXQSS_H

#include <QString>

// Builds the application style sheet from one style resource per widget
// class. A bit mask chooses the classes; the resources are appended in bit
// order, each followed by one line feed.
class UxQss
{
public:
    // The classes, indexed by bit number; bits 30 and 31 name nothing.
    static const int ClassCount = 30;
    // The mask that selects every class that has a style resource.
    static const int AllStyles = 0x1B4387CF;

    UxQss();
    virtual ~UxQss();

    // Clears the text, then appends the resources the mask selects. The
    // reference stays valid while the builder lives.
    const QString &defaultStyle(int mask);
    // Appends the resources the mask selects to the text built so far.
    void addDefaultStyles(int mask);
    // Appends one style file; a missing or unreadable one adds nothing.
    void addWidgetDefaultStyle(const QString &filePath);
    // The text built so far.
    const QString &styleSheet() const { return m_styleSheet; }

    // The widget class of a bit, or an empty text outside 0..29.
    static QString className(int bit);
    // The style resource path of a bit's class.
    static QString resourcePath(int bit);

private:
    QString m_styleSheet;
};

#endif // UXQSS_H
