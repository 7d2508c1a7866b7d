#pragma once

#include <QString>

// One condition on one field, held as a value: the text a user typed is bound as a parameter and
// can never change what a statement does.
//
// A like-pattern keeps the meaning the dictionary's search boxes have always had:
//   *        any run of characters, the empty run included
//   ?        exactly one character
//   #        one digit 0-9
//   [abc]    one of the listed characters; ranges as [a-z]
//   [!abc]   one character not listed
// every other character stands for itself, so [*] matches a literal star and an apostrophe is
// just an apostrophe. For example "hanzi like '*好*'" is Criterion::like("hanzi", "*好*").
struct Criterion {
    enum class Op { Like, Equals };

    QString field;
    Op op = Op::Equals;
    QString value;

    static Criterion like(const QString &field, const QString &pattern)
    {
        return {field, Op::Like, pattern};
    }
    static Criterion equals(const QString &field, const QString &text)
    {
        return {field, Op::Equals, text};
    }
};

// Translates a like-pattern into the equivalent GLOB pattern ("a#[!x]*" -> "a[0-9][^x]*").
// A "[" without its closing "]" stands for itself.
QString likeToGlob(const QString &pattern);

// Where a record set comes from: a whole table in stored order, or the records of one table that
// meet one criterion ("select * from cy where name like 'X*'").
struct RecordSource {
    QString table;
    bool filtered = false;
    Criterion where;

    static RecordSource wholeTable(const QString &table) { return {table, false, {}}; }
    static RecordSource select(const QString &table, const Criterion &where)
    {
        return {table, true, where};
    }
};
