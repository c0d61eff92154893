#ifndef UXFORMSTYLE_H
#define UXFORMSTYLE_H

// Style sheet of the framed input lines of the form widgets (the paging bar's
// page number, the list editor's input line): blue text in a light grey frame
// that turns blue with focus and lighter blue under the pointer.
inline constexpr char kUxInputLineStyle[] =
    "QLineEdit {color: #4a7ac4;border: 1px solid #c3c3c3;min-height:25px;}"
    "QLineEdit:focus {color: #4a7ac4;border: 1px solid #4a7ac4;outline: none;}"
    "QLineEdit:checked {color: #4a7ac4;border: 1px solid #4a7ac4;}"
    "QLineEdit:hover {color: #4a7ac4;border: 1px solid #6ba5ff;}"
    "QLineEdit:disabled {color: #c3c3c3;background: #ffffff;border: 1px solid #c3c3c3;}";

#endif // UXFORMSTYLE_H
