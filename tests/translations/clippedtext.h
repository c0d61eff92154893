#ifndef CLIPPEDTEXT_H
#define CLIPPEDTEXT_H

#include <QString>
#include <QStringList>

class QWidget;

// Finds the texts of a window that need more room than their widget gives
// them: visible labels, buttons (push, tool, check box, radio), tabs and
// header sections. Each finding reads
//   "<window>: <class> <objectName> \"<text>\" needs <w>x<h>, has <w>x<h>"
// A text that its widget elides or wraps on purpose counts only when even the
// wrapped text does not fit; a label that shows a pixmap or is empty is
// skipped, and so are widgets hidden or scrolled out of a scroll area's view.
namespace clippedtext {

QStringList findings(QWidget *window, const QString &windowName);

} // namespace clippedtext

#endif // CLIPPEDTEXT_H
