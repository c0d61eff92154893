/*
 * Finds text that a window's widgets cannot show in full. findings runs checkWidget on the window
 * and on each of its descendants. checkWidget skips anything not on screen and hands each widget
 * kind it knows to that kind's check. Each check asks the widget's style for the rectangle the
 * text is drawn in and measures the text with the widget's font. When the text exceeds that room
 * by more than kSlack in either direction, the check adds a described line to the list.
 */
#include "clippedtext.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>
#include <QWidget>

#include "uxswitchbutton.h"

namespace clippedtext {

namespace {

// Rounding of fractional advances: a text may overrun by less than this.
const int kSlack = 1;
// A box so large that the measured text is never wrapped or cut by it.
const int kUnbounded = 100000;

// Builds one finding line: window, class, object name (or "(unnamed)"), the part, the text with
// line breaks written as \n, and the sizes needed and available.
QString describe(const QString &windowName, const QWidget *w, const QString &what, const QString &text,
                 const QSize &needs, const QSize &has)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // The widget's own size and size hint tell whether its layout or a fixed
    // size holds it back.
    return QStringLiteral("%1: %2 %3%4 \"%5\" needs %6x%7, has %8x%9 (widget %10x%11, hint %12x%13)")
        .arg(windowName, QString::fromLatin1(w->metaObject()->className()),
             w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName(), what, shown)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height())
        .arg(w->width())
        .arg(w->height())
        .arg(w->sizeHint().width())
        .arg(w->sizeHint().height());
}

bool overruns(const QSize &needs, const QSize &has)
{
    // Either dimension alone is enough: a need of 101x20 against 100x20 passes, while 102x20 is
    // reported.
    return needs.width() > has.width() + kSlack || needs.height() > has.height() + kSlack;
}

// Whether any of w can be seen: shown, with its ancestors, and not entirely
// outside the part of a scroll area that is in view.
bool onScreen(const QWidget *w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0 && !w->visibleRegion().isEmpty();
}

// The size of a button's text with its mnemonic marker removed.
QSize buttonTextSize(const QFontMetrics &fm, const QString &text)
{
    return fm.size(Qt::TextShowMnemonic, text);
}

void checkLabel(const QString &windowName, QLabel *label, QStringList &out)
{
    // Empty labels, and labels that show a pixmap or a movie, have no text to clip.
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return;
    const QFontMetrics fm(label->font());
    // The room is the contents rectangle shrunk by the margin on every side.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // A negative indent means automatic: half the advance of 'x' when the label has a frame, none
    // otherwise. A framed label whose 'x' is 7 pixels wide gets an indent of 3.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (indent > 0) {
        const Qt::Alignment a = label->alignment();
        // The indent is taken once from the width for left or right alignment, and once from the
        // height for top or bottom alignment; centred text loses no room to it.
        if (a & Qt::AlignLeft || a & Qt::AlignRight)
            room.setWidth(room.width() - indent);
        if (a & Qt::AlignTop || a & Qt::AlignBottom)
            room.setHeight(room.height() - indent);
    }
    // AutoText counts as rich when Qt's mightBeRichText heuristic finds markup.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSize needs;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap()) {
            // The document is laid out at the room's width; idealWidth can still exceed that width
            // when a word cannot be broken.
            doc.setTextWidth(room.width());
            needs = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        } else {
            // Rich text that does not wrap is measured at its natural size.
            needs = doc.size().toSize();
        }
    } else if (label->wordWrap()) {
        // Wrapped plain text is broken at the room's width, so mainly its height, or a word longer
        // than a line, can overrun.
        needs = fm.boundingRect(QRect(0, 0, room.width(), kUnbounded), Qt::TextWordWrap | Qt::AlignLeft,
                                label->text())
                    .size();
    } else {
        // Text that does not wrap can still contain line breaks; boundingRect counts each line, so
        // the height grows with them.
        needs = fm.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::AlignLeft, label->text()).size();
    }
    if (overruns(needs, room.size()))
        out << describe(windowName, label, QString(), label->text(), needs, room.size());
}

void checkPushButton(const QString &windowName, QPushButton *button, QStringList &out)
{
    // The option mirrors the button's flat, menu and default state, so the style returns the
    // contents rectangle for this exact button.
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    if (button->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    if (button->menu())
        opt.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    QSize needs = buttonTextSize(QFontMetrics(button->font()), button->text());
    if (!button->icon().isNull()) {
        // Icon and text sit side by side with a 4-pixel gap; a taller icon sets the height.
        needs.rwidth() += button->iconSize().width() + 4;
        needs.setHeight(qMax(needs.height(), button->iconSize().height()));
    }
    if (button->menu())
        needs.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
    if (overruns(needs, room.size()))
        out << describe(windowName, button, QString(), button->text(), needs, room.size());
}

void checkToolButton(const QString &windowName, QToolButton *button, QStringList &out)
{
    Qt::ToolButtonStyle style = button->toolButtonStyle();
    // FollowStyle is resolved to what the style would use, so the tests below see a concrete
    // style.
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, button));
    // A tool button without an icon shows its text whatever its style.
    if (button->icon().isNull())
        style = Qt::ToolButtonTextOnly;
    // Icon-only buttons draw no text, and buttons without text have nothing to clip.
    if (style == Qt::ToolButtonIconOnly || button->text().isEmpty())
        return;
    QStyleOptionToolButton opt;
    opt.initFrom(button);
    opt.toolButtonStyle = style;
    opt.iconSize = button->iconSize();
    opt.subControls = QStyle::SC_ToolButton;
    // The features are set here rather than taken from the button, so only the popup mode's
    // separate arrow is counted.
    opt.features = QStyleOptionToolButton::None;
    if (button->popupMode() == QToolButton::MenuButtonPopup)
        opt.features |= QStyleOptionToolButton::MenuButtonPopup;
    // What the style adds around the contents: the button's size minus it is
    // the room for icon and text. Measured around large contents, so that a
    // minimum size of the style sheet does not count as frame.
    const QSize probe(4000, 4000);
    // For example, if the style returns 4010x4008 for contents of 4000x4000, the frame is 10x8,
    // and a 90x30 button leaves 80x22.
    const QSize frame = button->style()->sizeFromContents(QStyle::CT_ToolButton, &opt, probe, button) - probe;
    QSize room = button->size() - frame;
    if (opt.features & QStyleOptionToolButton::MenuButtonPopup)
        room.rwidth() -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
    const QSize text = buttonTextSize(QFontMetrics(button->font()), button->text());
    QSize needs = text;
    const bool withIcon = !button->icon().isNull() && style != Qt::ToolButtonTextOnly;
    if (withIcon && style == Qt::ToolButtonTextBesideIcon)
        needs = QSize(opt.iconSize.width() + 4 + text.width(), qMax(text.height(), 0));
    else if (withIcon && style == Qt::ToolButtonTextUnderIcon)
        needs = QSize(text.width(), 0); // the icon scales into what is left
    // For TextOnly, or when no icon is drawn, needs stays the bare text size.
    if (overruns(needs, room))
        out << describe(windowName, button, QString(), button->text(), needs, room);
}

void checkIndicatorButton(const QString &windowName, QAbstractButton *button, QStyle::SubElement contents,
                          QStringList &out)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    // The contents rectangle leaves out the check or radio indicator, so only text and icon are
    // measured against it.
    const QRect room = button->style()->subElementRect(contents, &opt, button);
    QSize needs = buttonTextSize(QFontMetrics(button->font()), button->text());
    if (!button->icon().isNull())
        needs.rwidth() += button->iconSize().width() + 4;
    if (overruns(needs, room.size()))
        out << describe(windowName, button, QString(), button->text(), needs, room.size());
}

void checkTabBar(const QString &windowName, QTabBar *bar, QStringList &out)
{
    const QFontMetrics fm(bar->font());
    // Each tab that is visible and has text is checked on its own and reported with its index.
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.shape = bar->shape();
        opt.text = bar->tabText(i);
        opt.icon = bar->tabIcon(i);
        opt.iconSize = bar->iconSize();
        // The tab's rectangle lets the style place the text area within this tab.
        opt.rect = bar->tabRect(i);
        const QString what = QStringLiteral(" tab %1").arg(i);
        QSize needs = buttonTextSize(fm, bar->tabText(i));
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        const bool vertical = opt.shape == QTabBar::RoundedWest || opt.shape == QTabBar::RoundedEast
                              || opt.shape == QTabBar::TriangularWest || opt.shape == QTabBar::TriangularEast;
        // On West and East shapes the text runs vertically, so the room is transposed before it is
        // compared with the horizontal text size.
        QSize has = vertical ? room.size().transposed() : room.size();
        // A tab that lies partly outside the bar needs the scroll buttons to be read.
        if (!bar->rect().contains(opt.rect))
            has = has.boundedTo((bar->rect() & opt.rect).size());
        if (overruns(needs, has))
            out << describe(windowName, bar, what, bar->tabText(i), needs, has);
    }
}

void checkHeader(const QString &windowName, QHeaderView *header, QStringList &out)
{
    // A header without a model has no section texts to check.
    QAbstractItemModel *model = header->model();
    if (!model)
        return;
    for (int logical = 0; logical < header->count(); ++logical) {
        // Sections are walked by logical index; hidden sections and sections of size zero are
        // skipped.
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QVariant fontData = model->headerData(logical, header->orientation(), Qt::FontRole);
        // A font the model gives for the section replaces the header's font for the measurement.
        const QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : header->font();
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.orientation = header->orientation();
        opt.section = logical;
        opt.text = text;
        opt.textAlignment = header->defaultAlignment();
        // The section's rectangle is rebuilt at the origin, since only its size matters for the
        // label area.
        opt.rect = header->orientation() == Qt::Horizontal ? QRect(0, 0, header->sectionSize(logical), header->height())
                                                          : QRect(0, 0, header->width(), header->sectionSize(logical));
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
            opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                    : QStyleOptionHeader::SortUp;
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
        // Header text is measured unwrapped, with each line of a multi-line title counted in the
        // height.
        const QSize needs = QFontMetrics(font).boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::AlignLeft, text).size();
        if (overruns(needs, room.size()))
            out << describe(windowName, header, QStringLiteral(" section %1").arg(logical), text, needs, room.size());
    }
}

// A drop-down's shown item in its text field (an editable one's text is its
// line edit's, checked as a line edit).
void checkComboBox(const QString &windowName, QComboBox *combo, QStringList &out)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.currentText = combo->currentText();
    opt.currentIcon = combo->itemIcon(combo->currentIndex());
    opt.iconSize = combo->iconSize();
    opt.frame = combo->hasFrame();
    // The edit-field sub-control is where a non-editable drop-down draws its current text, beside
    // the arrow.
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    QSize needs = QFontMetrics(combo->font()).size(Qt::TextSingleLine, combo->currentText());
    // An item icon stands left of the text with a 4-pixel gap.
    if (!opt.currentIcon.isNull())
        needs.rwidth() += opt.iconSize.width() + 4;
    if (overruns(needs, room.size()))
        out << describe(windowName, combo, QString(), combo->currentText(), needs, room.size());
}

// A line edit's placeholder while it shows (the field is empty), and the
// text of a read-only field that the program fills (a path is left aside:
// the field shows its end as the user scrolls). The room is the contents
// less the text margins, the frame and Qt's two-pixel side margins, and the
// buttons a field carries inside it.
void checkLineEdit(const QString &windowName, QLineEdit *edit, QStringList &out)
{
    // An empty field is judged by its placeholder, a filled one by its own text.
    const bool placeholder = edit->text().isEmpty();
    const QString text = placeholder ? edit->placeholderText() : edit->text();
    if (text.isEmpty() || (!placeholder && (!edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal))
        || (!placeholder && text.contains(QLatin1Char('/'))))
        return;
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->contentsRect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    // Besides the text margins, 2 pixels go on each side: a 200-pixel contents area with no text
    // margins leaves 196.
    room.adjust(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
    for (QWidget *inside : edit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only visible children that lie wholly inside the field count as embedded buttons.
        if (!inside->isVisible() || !edit->rect().contains(inside->geometry()))
            continue;
        // A button inside the field at its right or left end takes its room.
        if (inside->geometry().left() >= room.center().x())
            room.setRight(qMin(room.right(), inside->geometry().left() - 1));
        else
            room.setLeft(qMax(room.left(), inside->geometry().right() + 1));
    }
    const QSize needs = QFontMetrics(edit->font()).size(Qt::TextSingleLine, text);
    // Only the width is compared, so the reported room borrows the text's own height.
    if (needs.width() > room.width() + kSlack)
        out << describe(windowName, edit, placeholder ? QStringLiteral(" placeholder") : QString(), text, needs,
                        QSize(room.width(), needs.height()));
}

// A switch's text stands in the free half beside the slider.
void checkSwitchButton(const QString &windowName, UxSwitchButton *button, QStringList &out)
{
    const QFontMetrics fm(button->font());
    // Half the width less space() is the room for either state's text: a 120x30 switch with a
    // space of 6 gives 54x30.
    const QSize room(button->width() / 2 - button->space(), button->height());
    // Both texts are checked, since either one can be shown.
    for (const QString &text : { button->textOff(), button->textOn() }) {
        const QSize needs = fm.size(Qt::TextSingleLine, text);
        if (!text.isEmpty() && overruns(needs, room))
            out << describe(windowName, button, QString(), text, needs, room);
    }
}

void checkWidget(const QString &windowName, QWidget *w, QStringList &out)
{
    // Hidden and scrolled-away widgets are skipped before any type is tried.
    if (!onScreen(w))
        return;
    // The first cast that succeeds decides which check runs, so a class derived from a type listed
    // earlier gets that earlier check.
    if (auto *label = qobject_cast<QLabel *>(w))
        checkLabel(windowName, label, out);
    else if (auto *push = qobject_cast<QPushButton *>(w))
        checkPushButton(windowName, push, out);
    else if (auto *tool = qobject_cast<QToolButton *>(w))
        checkToolButton(windowName, tool, out);
    else if (auto *check = qobject_cast<QCheckBox *>(w))
        checkIndicatorButton(windowName, check, QStyle::SE_CheckBoxContents, out);
    else if (auto *radio = qobject_cast<QRadioButton *>(w))
        checkIndicatorButton(windowName, radio, QStyle::SE_RadioButtonContents, out);
    else if (auto *bar = qobject_cast<QTabBar *>(w))
        checkTabBar(windowName, bar, out);
    else if (auto *header = qobject_cast<QHeaderView *>(w))
        checkHeader(windowName, header, out);
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        checkComboBox(windowName, combo, out);
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        checkLineEdit(windowName, edit, out);
    else if (auto *toggle = qobject_cast<UxSwitchButton *>(w))
        checkSwitchButton(windowName, toggle, out);
}

} // namespace

QStringList findings(QWidget *window, const QString &windowName)
{
    QStringList out;
    // The window itself is checked as well as every descendant that findChildren finds
    // recursively.
    checkWidget(windowName, window, out);
    for (QWidget *w : window->findChildren<QWidget *>())
        checkWidget(windowName, w, out);
    // An empty list means no text overran its room.
    return out;
}

} // namespace clippedtext
