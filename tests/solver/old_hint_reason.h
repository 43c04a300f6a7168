// The formatters the templates replace, kept for the comparison only.
#pragma once

#include <string>

#include "hint/hint_reason.h"

namespace tessarim::old {

std::string FormatHintReason(const HintReason& reason, HintLanguage language);
std::string FormatChainStep(const HintChainStep& step, int triedDigit, HintLanguage language);

}  // namespace tessarim::old
