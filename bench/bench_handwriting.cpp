// Handwriting recognition, accuracy and speed, over the 3,500 commonest characters (level 1 of
// the 通用规范汉字表, Unihan kTGH 2013:0001 to 2013:3500) drawn from an independent stroke source:
// the stroke medians of the npm package hanzi-writer-data (test data only, Arphic licence; bench/
// package.json pins it and `npm ci --prefix bench` fetches it; it is never shipped or committed).
//
//   bench_handwriting HANZI_WRITER_DATA_DIR [--every N] [--seeds N] [--attempt NAME]
//
// Each character is recognised as its medians are and, for each seed, as a hand might write it:
// uneven scale (x and y each 0.75 to 1.25), a slant (a shear of up to ±0.2, about ±11°), a slight
// turn (up to ±0.08 rad) and a trembling pen (a smooth wander of about 0.8% of the box with a
// little fine noise). The medians are y-up in a 1024 box; they are turned to screen coordinates
// (y down) first. Each attempt adds one step of the recogniser; the last is what the programs use.
// Speed is the whole recognise() call of the last attempt, over every drawing.

#include "characterranks.h"
#include "handwritingrecognizer.h"
#include "sources.h"
#include "strokeshaping.h"
#include "zinniamodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <random>

namespace
{

struct Sample {
    QString character;
    Strokes strokes;
};

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// The level 1 characters in their list order, from Unihan.
QStringList levelOne()
{
    Unihan unihan;
    QString error;
    if (!unihan.load(SourcePaths(), {QStringLiteral("kTGH")}, &error)) {
        QTextStream(stderr) << error << "\n";
        return {};
    }
    QList<std::pair<int, char32_t>> numbered;
    const auto &all = unihan.all();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const int n = it->value(QStringLiteral("kTGH")).section(u':', 1, 1).toInt();
        if (n >= 1 && n <= 3500)
            numbered.append({n, it.key()});
    }
    std::sort(numbered.begin(), numbered.end());
    QStringList characters;
    for (const auto &[n, c] : numbered)
        characters.append(QString::fromUcs4(&c, 1));
    return characters;
}

std::optional<Strokes> medians(const QDir &dir, const QString &character)
{
    QFile file(dir.filePath(character + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonArray list =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("medians")).toArray();
    Strokes strokes;
    for (const QJsonValue &s : list) {
        Stroke stroke;
        for (const QJsonValue &p : s.toArray()) {
            const QJsonArray xy = p.toArray();
            // y-up with the baseline at 900 in a 1024 box: screen y is 900 - y.
            stroke.append(QPointF(xy.at(0).toDouble(), 900 - xy.at(1).toDouble()));
        }
        strokes.append(stroke);
    }
    return strokes;
}

Strokes handWritten(const Strokes &strokes, std::mt19937 &random)
{
    std::uniform_real_distribution<double> between(-1, 1);
    std::normal_distribution<double> wobble(0, 12), fine(0, 3.6);
    const double sx = 1 + 0.25 * between(random), sy = 1 + 0.25 * between(random);
    const double shear = 0.2 * between(random), turn = 0.08 * between(random);
    const QPointF centre(512, 388);
    Strokes out;
    for (const Stroke &stroke : strokes) {
        // A point every 20 units or so, as a pen reports them.
        Stroke dense;
        for (qsizetype i = 0; i < stroke.size(); ++i) {
            if (i > 0) {
                const QPointF a = stroke.at(i - 1), b = stroke.at(i);
                const int parts = std::max(1, int(std::hypot(b.x() - a.x(), b.y() - a.y()) / 20));
                for (int k = 1; k < parts; ++k)
                    dense.append(a + (b - a) * (double(k) / parts));
            }
            dense.append(stroke.at(i));
        }
        double wx = 0, wy = 0;
        for (QPointF &p : dense) {
            wx = 0.7 * wx + 0.5 * wobble(random);
            wy = 0.7 * wy + 0.5 * wobble(random);
            const QPointF d = p - centre;
            const double x = d.x() * sx + d.y() * shear, y = d.y() * sy;
            p = centre +
                QPointF(x * std::cos(turn) - y * std::sin(turn),
                        x * std::sin(turn) + y * std::cos(turn)) +
                QPointF(wx + fine(random), wy + fine(random));
        }
        out.append(dense);
    }
    return out;
}

struct Score {
    int top1 = 0, top10 = 0, total = 0;
    void add(const QString &expected, const QStringList &got)
    {
        ++total;
        const qsizetype at = got.indexOf(expected);
        top1 += at == 0;
        top10 += at >= 0 && at < 10;
    }
    QString text() const
    {
        return QStringLiteral("top1 %1% top10 %2%")
            .arg(100.0 * top1 / std::max(total, 1), 0, 'f', 1)
            .arg(100.0 * top10 / std::max(total, 1), 0, 'f', 1);
    }
};

// zinnia alone on the medians in their own frame: what the model gives with nothing around it.
QStringList zinniaAlone(const ZinniaModel &model, Strokes strokes)
{
    for (Stroke &s : strokes) {
        for (QPointF &p : s)
            p *= StrokeShaping::kBoxSize / 1024;
    }
    QStringList characters;
    for (const auto &g : model.classify(strokes, 10))
        characters.append(g.character);
    return characters;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    auto option = [&](const QString &name, int fallback) {
        const qsizetype i = args.indexOf(name);
        if (i < 0 || i + 1 >= args.size())
            return fallback;
        const int value = args.at(i + 1).toInt();
        args.remove(i, 2);
        return value;
    };
    const int every = std::max(1, option(QStringLiteral("--every"), 1));
    const int seeds = option(QStringLiteral("--seeds"), 3);
    // Overrides of the recogniser's defaults, for trying weights: hundredths.
    const int commonness = option(QStringLiteral("--commonness"), -1);
    const int unsure = option(QStringLiteral("--unsure"), -1000);
    QString only;
    if (const qsizetype i = args.indexOf(QStringLiteral("--attempt"));
        i >= 0 && i + 1 < args.size()) {
        only = args.at(i + 1);
        args.remove(i, 2);
    }
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: bench_handwriting HANZI_WRITER_DATA_DIR [--every N] "
                               "[--seeds N] [--attempt NAME]\n";
        return 2;
    }
    const QDir data(args.first());
    QList<Sample> samples;
    int missing = 0;
    const QStringList characters = levelOne();
    for (qsizetype i = 0; i < characters.size(); i += every) {
        if (const auto s = medians(data, characters.at(i)))
            samples.append({characters.at(i), *s});
        else
            ++missing;
    }
    if (samples.isEmpty()) {
        QTextStream(stderr) << "bench_handwriting: no stroke data in " << data.path() << "\n";
        return 2;
    }
    // The noisy drawings are made once, so that every attempt reads the same ones.
    QList<QList<Strokes>> noisy(seeds);
    for (int seed = 0; seed < seeds; ++seed) {
        std::mt19937 random(unsigned(seed + 1));
        for (const Sample &s : samples)
            noisy[seed].append(handWritten(s.strokes, random));
    }
    out() << "characters: " << samples.size() << " of level 1 (missing " << missing
          << "), noisy seeds: " << seeds << "\n";

    const QString modelPath = HandwritingRecognizer::modelPath();
    const CharacterRanks ranks = CharacterRanks::embedded();
    using Options = HandwritingRecognizer::Options;
    Options full;
    if (commonness >= 0)
        full.commonness = commonness / 100.0;
    if (unsure > -1000)
        full.unsureBelow = unsure / 100.0;
    Options shaped;
    shaped.halfSizeToo = false;
    shaped.keepToRanked = false;
    shaped.commonness = 0;
    shaped.retryJoined = false;
    Options halved = shaped;
    halved.halfSizeToo = true;
    Options ranked = halved;
    ranked.keepToRanked = true;
    ranked.commonness = full.commonness;
    const QList<std::pair<QString, Options>> attempts = {
        {QStringLiteral("fitted"),
         [] {
             Options o;
             o.smooth = false, o.halfSizeToo = false, o.keepToRanked = false;
             o.commonness = 0, o.retryJoined = false;
             return o;
         }()},
        {QStringLiteral("shaped"), shaped},
        {QStringLiteral("halved"), halved},
        {QStringLiteral("ranked"), ranked},
        {QStringLiteral("full"), full},
    };

    if (only.isEmpty() || only == QLatin1String("zinnia")) {
        ZinniaModel model;
        if (!model.open(modelPath))
            return 3;
        Score clean, rough;
        for (qsizetype i = 0; i < samples.size(); ++i) {
            clean.add(samples.at(i).character, zinniaAlone(model, samples.at(i).strokes));
            for (int seed = 0; seed < seeds; ++seed)
                rough.add(samples.at(i).character, zinniaAlone(model, noisy[seed].at(i)));
        }
        out() << "attempt zinnia: clean " << clean.text() << "; noisy " << rough.text() << "\n";
    }
    for (const auto &[name, options] : attempts) {
        if (!only.isEmpty() && only != name)
            continue;
        const HandwritingRecognizer recognizer(modelPath, ranks, options);
        if (!recognizer.isReady())
            return 3;
        Score clean, rough;
        QList<double> ms;
        QElapsedTimer timer;
        for (qsizetype i = 0; i < samples.size(); ++i) {
            timer.start();
            clean.add(samples.at(i).character, recognizer.recognize(samples.at(i).strokes));
            ms.append(timer.nsecsElapsed() / 1e6);
            for (int seed = 0; seed < seeds; ++seed) {
                timer.start();
                rough.add(samples.at(i).character, recognizer.recognize(noisy[seed].at(i)));
                ms.append(timer.nsecsElapsed() / 1e6);
            }
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double m : ms)
            sum += m;
        out() << "attempt " << name << ": clean " << clean.text() << "; noisy " << rough.text()
              << "; mean " << QString::number(sum / ms.size(), 'f', 2) << " ms, p95 "
              << QString::number(ms.at(qsizetype(ms.size() * 0.95)), 'f', 2) << " ms\n";
        out().flush();
    }
    return 0;
}
