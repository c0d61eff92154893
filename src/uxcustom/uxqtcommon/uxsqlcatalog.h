#ifndef UXSQLCATALOG_H
#define UXSQLCATALOG_H

#include <QDomDocument>
#include <QMap>
#include <QString>
#include <QStringList>

// The statements of a statement catalogue document whose element names are in
// names, keyed by name. The walk enters an element that has more than one
// child and never climbs back out, so a group of statements must be the root's
// last child. Header only: the modules that read catalogues link Qt Xml, the
// widget library does not.
inline QMap<QString, QString> uxReadSqlCatalog(const QDomDocument &document, const QStringList &names)
{
    QMap<QString, QString> statements;
    QDomNode node = document.documentElement().firstChildElement();
    while (!node.isNull()) {
        if (node.childNodes().count() > 1) {
            node = node.firstChild();
            continue;
        }
        if (node.isElement() && names.contains(node.nodeName()))
            statements.insert(node.nodeName(), node.toElement().text());
        node = node.nextSibling();
    }
    return statements;
}

#endif // UXSQLCATALOG_H
