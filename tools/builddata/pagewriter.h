#pragma once

#include <QString>

// Writes one page of the fulu folder as XHTML that the program's rich-text view shows well: UTF-8,
// the shared style sheet linked (type "text/css", which the view needs to load it), no script.
//
//   PageWriter page(QStringLiteral("国际电话区号"), QStringLiteral("style.css"));
//   page.add(QStringLiteral("<h1>国际电话区号</h1>"));
//   page.add(QStringLiteral("<p>") + PageWriter::escape(name) + QStringLiteral("</p>"));
//   page.save(dir + "/dhqh.htm", &error);
class PageWriter
{
public:
    PageWriter(const QString &title, const QString &styleSheet, const QString &headExtra = {});

    void add(const QString &html) { m_body += html; }
    // The whole page text.
    QString text() const;
    // Writes the page whole or not at all; false with a reason.
    bool save(const QString &path, QString *error) const;

    static QString escape(const QString &text) { return text.toHtmlEscaped(); }

private:
    QString m_head;
    QString m_body;
};
