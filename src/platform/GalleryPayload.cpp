/*
 * Turns picked files into JSON text and back, with the same two keys on both sides, so a written
 * list reads back equal and in order. Reading is lenient: a bad element is skipped and the rest
 * still count.
 */
#include "platform/GalleryPayload.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace vellomar {

std::string writeGalleryPayload(const std::vector<GalleryFile>& files)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const GalleryFile& file : files) {
        writer.StartObject();
        writer.Key("path");
        writer.String(file.path.data(), static_cast<rapidjson::SizeType>(file.path.size()));
        writer.Key("file_type");
        writer.String(file.fileType.data(), static_cast<rapidjson::SizeType>(file.fileType.size()));
        writer.EndObject();
    }
    writer.EndArray();
    return {buffer.GetString(), buffer.GetSize()};
}

std::vector<GalleryFile> readGalleryPayload(std::string_view text)
{
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested text can't overflow the
    // call stack. The size is passed because a string_view need not end in a null.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    std::vector<GalleryFile> files;
    if (document.HasParseError() || !document.IsArray())
        return files;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject())
            continue;
        const auto path = element.FindMember("path");
        if (path == element.MemberEnd() || !path->value.IsString())
            continue;
        GalleryFile file {std::string(path->value.GetString(), path->value.GetStringLength()), {}};
        const auto type = element.FindMember("file_type");
        // A missing or non-string type keeps the file, with fileType left empty.
        if (type != element.MemberEnd() && type->value.IsString())
            file.fileType.assign(type->value.GetString(), type->value.GetStringLength());
        files.push_back(std::move(file));
    }
    return files;
}

} // namespace vellomar
