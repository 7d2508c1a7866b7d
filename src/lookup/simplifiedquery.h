#pragma once

#include <QString>

#include <optional>

// Traditional characters written as simplified ones, with OpenCC's t2s conversion (its phrases
// first, then character by character): 銀行 → 银行, 一見鍾情 → 一见钟情. The word and idiom
// searches try a query again so when it finds nothing as typed.
//
// OpenCC's dictionaries are loaded on first use, a few milliseconds; a converter belongs to the
// thread that uses it (a window's worker, the interface thread, the terminal). Where OpenCC or its
// data cannot be loaded, convert() gives nothing, and the reason is logged once.
class SimplifiedQuery
{
public:
    SimplifiedQuery() = default;
    ~SimplifiedQuery();
    SimplifiedQuery(const SimplifiedQuery &) = delete;
    SimplifiedQuery &operator=(const SimplifiedQuery &) = delete;

    // The text in simplified characters; nothing when OpenCC is not available.
    std::optional<QString> convert(const QString &text);

private:
    void *m_converter = nullptr; // opencc_t
    bool m_tried = false;
};
