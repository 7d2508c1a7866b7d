// The command line of yanlan-cli: NUL-separated words.
#include "cliarguments.h"
#include "fuzzinput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList args = fuzzParts(data, size, 64);
    const CliInvocation call = parseCliArguments(args);
    if (call.action == CliInvocation::Action::UsageError && call.error.isEmpty())
        abort();
    if (call.action == CliInvocation::Action::Run && call.command.startsWith(QLatin1String("--")))
        abort();
    return 0;
}
