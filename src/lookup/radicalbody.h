#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AttributeTables;

// The characters filed under one radical of the radical table: the body of its group, from just
// after the "○" that ends the header to just before the "●". A body is a sequence of runs, each
// the residual stroke count in brackets followed by the characters with that many strokes
// outside the radical:
//
//   "一部○(1)丅丁丄丆七丂(2)三亐上下丌丈万卄 … (7)丧並●"
//   RadicalBody::find(table, "一")->characters()     == {"丅", "丁", …, "並"}
//   RadicalBody::find(table, "一")->residualCounts() == {"1", …, "7"}
//   RadicalBody::find(table, "一")->withResidual("1") == {"丅", "丁", "丄", "丆", "七", "丂"}
//
// The forms of one header ("人部亻部") give the same body, and a cross reference of the radical
// index ("爿(见丬)") gives the body of the radical after "见".
class RadicalBody
{
public:
    RadicalBody() = default; // no radical chosen: every list is empty
    explicit RadicalBody(QString text) : m_text(std::move(text)) {}

    // The body of the group that the first "ITEM部" of the table heads; nothing when the
    // table has no such header.
    static std::optional<RadicalBody> find(const QString &radicalTable, const QString &item);

    const QString &text() const { return m_text; }

    // Every character of the body, in table order.
    QStringList characters() const;
    // The residual counts that occur, in table order.
    QStringList residualCounts() const;
    // The characters of the run "(COUNT)": its own, never those of a longer count that starts
    // with the same digits.
    QStringList withResidual(const QString &count) const;
    // The characters whose total stroke count is COUNT, in table order.
    QStringList withTotal(const QString &count, const AttributeTables &tables) const;

private:
    struct Run {
        QStringView count;
        QStringView characters;
    };
    QList<Run> runs() const;

    QString m_text;
};
