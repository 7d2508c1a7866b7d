#pragma once

#include "entrylistwindow.h"

// The word window "ci" (词语查询): finds words exactly, by their leading text or by any part
// ("完全匹配", "首字相符", "模糊查询"), lists every record found, and shows a word with its own
// reading and its explanation. A contains search walks the whole table; it lets events run while
// it goes on, fills the list as it finds, and gives way to a second search or to closing.
class WordWindow : public EntryListWindow
{
    Q_OBJECT
public:
    explicit WordWindow(WindowRegistry &registry);

protected:
    void load() override;
    void unloadStep() override;
    void search() override;
    std::optional<QString> entryTextOf(const QString &item) override;
    AnnotationVariant annotationVariant() const override;

private:
    QRadioButton *m_option1 = nullptr; // 首字相符
    QRadioButton *m_option2 = nullptr; // 模糊查询
    QRadioButton *m_option3 = nullptr; // 完全匹配
    LongWork m_search;
};
