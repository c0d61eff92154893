#ifndef HINTBOXES_H
#define HINTBOXES_H

#include "uxhintwindow.h"
#include "uxmessagebox.h"

#include <QStringList>

// What the message boxes said while UxHintWindow runs in its test mode.

// The texts of every box shown, in order.
inline QStringList boxTexts()
{
    QStringList texts;
    for (const UxHintRecord &record : UxHintWindow::instance()->testRecords())
        texts << record.text;
    return texts;
}

// The texts of the boxes other than information (a quick recording's end
// says so): the warnings and questions a road should not meet.
inline QStringList warningTexts()
{
    QStringList texts;
    for (const UxHintRecord &record : UxHintWindow::instance()->testRecords()) {
        if (record.iconType != UxMessageBox::Information)
            texts << record.text;
    }
    return texts;
}

#endif // HINTBOXES_H
