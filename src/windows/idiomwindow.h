#pragma once

#include "entrylistwindow.h"
#include "idiomsearch.h"
#include "simplifiedquery.h"

// The idiom window "cy" (成语查询): finds idioms by their leading text or by any part
// ("首字相符", "模糊查询"), keeping only those in which the query stands literally, and shows an
// idiom with its own reading and its explanation as stored.
//
// The character window's "查看相关成语" fills it while it is hidden, with listRelated(), then
// shows it.
class IdiomWindow : public EntryListWindow
{
    Q_OBJECT
public:
    explicit IdiomWindow(WindowRegistry &registry);

    // Puts text into the query box and lists the idioms that begin with it, the first one shown.
    // The caller shows the notice, if any, and shows the window unless the kind is
    // PreCheckFailed.
    IdiomSearchOutcome listRelated(const QString &text);

    // A search for the idioms that begin with the text, the idiom itself chosen where it is one.
    void lookUpAsTyped(const QString &text) override;
    // True when the idiom table has the text as an idiom.
    bool isIdiom(const QString &text);

protected:
    void load() override;
    void search() override;
    std::optional<QString> entryTextOf(const QString &item, int occurrence) override;
    AnnotationVariant annotationVariant() const override;

private:
    QRadioButton *m_prefixOption = nullptr;   // 首字相符
    QRadioButton *m_containsOption = nullptr; // 模糊查询
    SimplifiedQuery m_simplifier;             // used on the interface thread, where searches run
};
