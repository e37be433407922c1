#include "standin/host/Program.h"

namespace standin {

TProgram::TProgram(TModel& model, std::wstring_view programName) : TNode(model), name(programName) {}

TParameter& TProgram::AddParameter(std::wstring_view parameterName, LONG lDefault, LONG lMin, LONG lMax)
{
    TParameter& parameter = *parameters.emplace_back(&Model().Make<TParameter>(*this));
    parameter.name = parameterName;
    parameter.defaultValue = CComVariant(lDefault);
    parameter.type.lMin = lMin;
    parameter.type.lMax = lMax;
    parameter.lUniqueNumber = parameter.lDisplayOrder = parameters.size();
    return parameter;
}

TProgramObject& TProgram::AddObject(std::wstring_view objectName, TParameter& parameter, SHORT nLength)
{
    TProgramObject& object = objects.Append();
    object.name = objectName;
    object.pParameter = &parameter;
    object.nLength = nLength;
    object.nNumber = objects.size() - 1;
    object.lUniqueNumber = objects.size();
    return object;
}

} // namespace standin
