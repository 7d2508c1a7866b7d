#pragma once

#include "characterranks.h"
#include "strokes.h"
#include "zinniamodel.h"

#include <QStringList>

// Strokes in, the characters they may be out, likeliest first:
//
//   HandwritingRecognizer r(HandwritingRecognizer::modelPath(), CharacterRanks::embedded());
//   r.recognize({{{10, 50}, {90, 50}}, {{50, 10}, {50, 90}}});   // {"十", "七", "丈", …}
//
// The strokes are cleaned (see StrokeShaping::sane), fitted to the model's box, resampled and
// smoothed, then recognised by zinnia, once filling the box and once at half its size, since the
// strokes' own scale says nothing. Of zinnia's guesses only characters of the rank list are kept,
// and a guess whose score is close to a better one's may pass it when it is much more common.
// When zinnia is unsure, the strokes are recognised again with the strokes joined that start
// where the one before ended. Each character keeps the best of its scores.
//
// Any input gets an answer: no strokes, a drawing of one point, NaN or infinite coordinates,
// points far too many or coordinates far too large give a list, maybe empty.
class HandwritingRecognizer
{
public:
    // The steps, each of which the benchmark can turn off to measure what it brings.
    struct Options {
        double margin = 0.15; // free border of the box, a fraction of it
        // A second look with the character at half the box: the model tells 口 from 囗 and 日
        // from 曰 by their size in the box, which fitting to the box takes away.
        bool halfSizeToo = true;
        bool smooth = true;       // resample and smooth before recognising
        bool keepToRanked = true; // offer only characters of the rank list
        double commonness = 0.3;  // weight of how common a character is against zinnia's score
        bool retryJoined = true;  // second try with touching strokes joined, when unsure
        double unsureBelow = 0.2; // zinnia's best score under which it counts as unsure
    };

    HandwritingRecognizer(const QString &modelPath, CharacterRanks ranks);
    HandwritingRecognizer(const QString &modelPath, CharacterRanks ranks, Options options);

    // The model the programs use: the file named by YANLAN_HANDWRITING_MODEL, else Debian's
    // Simplified Chinese model of the package tegaki-zinnia-simplified-chinese.
    static QString modelPath();

    // False when the model could not be read (then every answer is empty).
    bool isReady() const { return m_model.isOpen(); }

    QStringList recognize(const Strokes &strokes, int count = 10) const;

private:
    QList<ZinniaModel::Guess> guesses(const Strokes &shaped) const;
    Strokes shaped(const Strokes &sane, double margin) const;

    ZinniaModel m_model;
    CharacterRanks m_ranks;
    Options m_options;
};
