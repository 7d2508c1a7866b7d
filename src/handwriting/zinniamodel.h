#pragma once

#include "strokes.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct zinnia_recognizer_t;

// One recognition model of zinnia, opened from its file. It answers the characters the strokes
// most look like, each with zinnia's score (higher is likelier; the scale is the model's own).
// The strokes must already lie in the box of StrokeShaping::kBoxSize units.
class ZinniaModel
{
    Q_DISABLE_COPY_MOVE(ZinniaModel)
public:
    struct Guess {
        QString character;
        double score = 0;
    };

    ZinniaModel();
    ~ZinniaModel();

    // False, with the reason logged, when the file cannot be read as a model.
    bool open(const QString &path);
    bool isOpen() const { return m_open; }
    // The number of characters the model knows.
    int size() const;

    // The `count` likeliest characters, best first; none for no strokes or a closed model.
    QList<Guess> classify(const Strokes &strokes, int count) const;

private:
    zinnia_recognizer_t *m_recognizer;
    bool m_open = false;
};
