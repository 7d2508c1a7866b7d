// The command line of yanlan-cli: NUL-separated words, against the grammar of every command.
// A call that runs holds only what the grammar allows.
#include "cliarguments.h"
#include "fuzzinput.h"

#include <cstdlib>

namespace
{
void check(bool ok)
{
    if (!ok)
        abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList args = fuzzParts(data, size, 64);
    const CliCall call = parseCliArguments(args);
    if (call.action == CliCall::Action::UsageError)
        check(!call.error.isEmpty());
    if (call.action != CliCall::Action::Run)
        return 0;
    const CliCommand *c = call.command;
    check(c && c == cliCommand(c->name) && c->run);
    check((call.operands.size() >= c->operands &&
           call.operands.size() <= c->operands + c->optionalOperands) ||
          (c->operands == 0 && c->takesStandardInput && call.readsStandardInput()));
    if (c->countOperand && !call.readsStandardInput())
        check(isStrokeCount(call.operands.first()));
    for (const QString &flag : call.flags) {
        const CliOption *o = c->option(flag);
        check(o && o->value == CliOption::Value::None);
    }
    for (auto it = call.values.begin(); it != call.values.end(); ++it) {
        const CliOption *o = c->option(it.key());
        check(o && o->value != CliOption::Value::None);
        switch (o->value) {
        case CliOption::Value::Count:
            check(isStrokeCount(it.value()));
            break;
        case CliOption::Value::Number:
            check(isPositiveNumber(it.value()));
            break;
        default:
            check(o->choices.contains(it.value()));
        }
    }
    for (const QStringList &group : c->exclusive) {
        int given = 0;
        for (const QString &name : group)
            given += call.has(name) || call.values.contains(name);
        check(given <= 1);
    }
    return 0;
}
