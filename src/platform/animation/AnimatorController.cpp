#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimatorControllerReader.h"
#include "platform/files/TextFile.h"

namespace platform {

Result<std::shared_ptr<const AnimatorController>> AnimatorController::load(const std::string& path) {
    Result<std::string> text = readTextFile(path);
    if (!text)
        return Error{text.error()};
    return parse(*text, path);
}

Result<std::shared_ptr<const AnimatorController>> AnimatorController::parse(std::string_view text,
                                                                            std::string_view source) {
    Result<Json> document = parseJson(text);
    if (!document)
        return Error{std::string(source) + ": " + document.error()};
    return AnimatorControllerReader::read(*document, source);
}

std::optional<std::size_t> AnimatorController::findParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash)
            return i;
    return std::nullopt;
}

} // namespace platform
