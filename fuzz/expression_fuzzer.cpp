// A user-defined equation as the equation dialogs take it: checked, then
// evaluated with the variables a study offers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/expression/expression_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CExpressionParser parser;
    parser.AddVariable("fos", 1);
    parser.AddVariable("wv", 2);
    parser.SetExpression(std::string(reinterpret_cast<const char*>(data), size));
    if (parser.Check()) {
        double result = 0.0;
        parser.Evaluate(result);
    }
    std::string error;
    int start = 0;
    int end = 0;
    parser.GetError(error, start, end);
    return 0;
}
