// How often the annotation (注音) reads a character of running text wrong, beside pinyin-pro on
// the same sentences in the same run: the character error rate against readings checked by hand.
//
//   bench_readings [--errors] [SENTENCES]
//   bench_readings --draft NEW_SENTENCES
//
// SENTENCES (bench/readings/sentences.txt by default) holds one sentence a line, a tab, and the
// right reading of each of its Chinese characters, apart by blanks. The annotation is the
// character window's (two-character words read as words, 得 and 儿 as running text reads them);
// pinyin-pro runs through node (bench/readings/pinyinpro.js, the npm package in
// tools/builddata/node_modules). Readings are compared with their tones; 一 and 不 only by their
// letters, since the sentences write them in their own tones and speech changes them.
// --errors lists every character the annotation reads wrong. --draft takes sentences without
// readings and writes their lines for the file: where the two agree, their reading; where not,
// both as "annotation|pinyin-pro", for a person to choose the right one (or write it).
//
// Aim: an error rate below pinyin-pro's.

#include "annotation.h"
#include "embeddedtables.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTextStream>

namespace
{

struct Sentence {
    QString text;
    QStringList right;
};

bool isHan(char32_t c)
{
    return QChar::script(c) == QChar::Script_Han;
}

QStringList hanOf(const QString &text)
{
    QStringList out;
    for (const char32_t c : text.toUcs4()) {
        if (isHan(c))
            out << QString::fromUcs4(&c, 1);
    }
    return out;
}

QString plain(QString syllable)
{
    syllable.replace(QChar(0x0261), QLatin1Char('g'));
    return syllable;
}

QString withoutTone(const QString &syllable)
{
    QString out;
    for (const QChar c : syllable.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

bool same(const QString &character, const QString &got, const QString &right)
{
    if (character == QLatin1String("一") || character == QLatin1String("不"))
        return withoutTone(plain(got)) == withoutTone(plain(right));
    return plain(got) == plain(right);
}

// The annotation's syllable for each Chinese character; "?" where it gives none.
QStringList annotationReadings(const QString &text, const QString &table, const QString &words)
{
    QStringList out;
    const auto units = annotateUnits(text, AnnotationVariant::CharacterWindow, table, words);
    if (!units)
        return out;
    for (qsizetype i = 0; i < units->size(); ++i) {
        const AnnotatedUnit &u = units->at(i);
        if (u.character.isHighSurrogate() && i + 1 < units->size()) {
            const char32_t c = QChar::surrogateToUcs4(u.character, units->at(i + 1).character);
            if (isHan(c))
                out << QStringLiteral("?");
            ++i;
            continue;
        }
        if (!isHan(u.character.unicode()))
            continue;
        out << (u.kind == AnnotatedUnit::Kind::Read && !u.reading.isEmpty() ? u.reading
                                                                            : QStringLiteral("?"));
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    const bool listErrors = args.removeAll(QStringLiteral("--errors")) > 0;
    const bool draft = args.removeAll(QStringLiteral("--draft")) > 0;
    const QString path =
        args.value(0, QStringLiteral(YANLAN_SOURCE_DIR "/bench/readings/sentences.txt"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "bench_readings: cannot read " << path << "\n";
        return 2;
    }
    QList<Sentence> sentences;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        Sentence s{parts.value(0), parts.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
        if (draft)
            s.right = QStringList(hanOf(s.text).size(), QStringLiteral("?"));
        if (s.right.size() != hanOf(s.text).size()) {
            err << "bench_readings: " << hanOf(s.text).size() << " characters but "
                << s.right.size() << " readings: " << s.text << "\n";
            return 2;
        }
        sentences << s;
    }

    QStringList texts;
    for (const Sentence &s : std::as_const(sentences))
        texts << s.text;
    QProcess node;
    node.start(QStringLiteral("node"),
               {QStringLiteral(YANLAN_SOURCE_DIR "/bench/readings/pinyinpro.js"),
                QStringLiteral(YANLAN_SOURCE_DIR "/tools/builddata/node_modules")});
    node.write((texts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    node.closeWriteChannel();
    if (!node.waitForFinished(120000) || node.exitCode() != 0) {
        err << "bench_readings: pinyin-pro did not run (node and tools/builddata/node_modules "
               "are needed): "
            << QString::fromUtf8(node.readAllStandardError()) << "\n";
        return 2;
    }
    const QStringList theirs = QString::fromUtf8(node.readAllStandardOutput()).split(QLatin1Char('\n'));

    const QString table = Embedded::characterReadings();
    const QString words = Embedded::polyphonicWords();
    if (draft) {
        for (qsizetype i = 0; i < sentences.size(); ++i) {
            const QStringList han = hanOf(sentences.at(i).text);
            const QStringList ours = annotationReadings(sentences.at(i).text, table, words);
            const QStringList pro = theirs.value(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QStringList line;
            for (qsizetype k = 0; k < han.size(); ++k) {
                const QString a = plain(ours.value(k)), b = plain(pro.value(k));
                line << (same(han.at(k), a, b) ? a : a + QLatin1Char('|') + b);
            }
            out << sentences.at(i).text << '\t' << line.join(QLatin1Char(' ')) << '\n';
        }
        return 0;
    }
    int characters = 0, ourErrors = 0, theirErrors = 0, bothWrong = 0;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const Sentence &s = sentences.at(i);
        const QStringList han = hanOf(s.text);
        const QStringList ours = annotationReadings(s.text, table, words);
        const QStringList pro = theirs.value(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype k = 0; k < han.size(); ++k) {
            ++characters;
            const bool oursRight = same(han.at(k), ours.value(k), s.right.at(k));
            const bool theirsRight = same(han.at(k), pro.value(k), s.right.at(k));
            ourErrors += !oursRight;
            theirErrors += !theirsRight;
            bothWrong += !oursRight && !theirsRight;
            if (listErrors && !oursRight) {
                out << "  " << han.at(k) << " " << ours.value(k) << " (right " << s.right.at(k)
                    << ", pinyin-pro " << pro.value(k) << ") in " << s.text << "\n";
            }
        }
    }
    auto rate = [&](int errors) {
        return QString::number(100.0 * errors / qMax(characters, 1), 'f', 2) + QLatin1Char('%');
    };
    out << "sentences: " << sentences.size() << ", characters: " << characters << "\n"
        << "annotation: " << ourErrors << " wrong, error rate " << rate(ourErrors) << "\n"
        << "pinyin-pro: " << theirErrors << " wrong, error rate " << rate(theirErrors) << "\n"
        << "both wrong: " << bothWrong << "\n";
    return 0;
}
