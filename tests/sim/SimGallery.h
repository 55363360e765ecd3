#pragma once

// The photo album of a simulated phone, as the picture screen's gallery picker reaches it: a
// selection answers at once with as many photos as were asked for, each a small JPEG of its own
// written into the device's folder the first time it is picked.

#include "platform/GalleryPayload.h"
#include "platform/NativeBridge.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vellomar::sim {

class SimGallery final : public NativeRuntime {
public:
    /// `folder` holds the album; `firstPhoto` sets the device's photos apart from the others'.
    SimGallery(Scheduler& scheduler, QString folder, int firstPhoto)
        : m_mailbox(scheduler)
        , m_picker(std::make_shared<Picker>(*this))
        , m_folder(std::move(folder))
        , m_next(firstPhoto)
    {
        QDir().mkpath(m_folder);
    }

    std::shared_ptr<NativeObject> staticObject(const std::string& className, const std::string&) override
    {
        return className == GalleryPickerNames::pickerClass ? m_picker : nullptr;
    }
    Pending<NativeMessage> nextMessage(const std::string& object) override { return m_mailbox.next(object); }

    /// Photos handed out so far.
    [[nodiscard]] int picked() const { return m_picked; }

private:
    struct Picker final : NativeObject {
        explicit Picker(SimGallery& album)
            : m_album(album)
        {
        }
        void call(const std::string& method, const std::vector<NativeArgument>& arguments) override
        {
            if (method == "MediaPickerInit" && !arguments.empty())
                m_answerTo = std::get<std::string>(arguments[0]);
            else if (method == "SelectMultipleImage" && arguments.size() > 2)
                m_album.select(m_answerTo, std::get<std::int32_t>(arguments[2]));
        }
        SimGallery& m_album;
        std::string m_answerTo;
    };

    void select(const std::string& object, int count)
    {
        std::vector<GalleryFile> files;
        for (int i = 0; i < std::max(count, 1); ++i)
            files.push_back({.path = photo(m_next++).toStdString(), .fileType = "image/jpeg"});
        m_picked += static_cast<int>(files.size());
        m_mailbox.post({object, "MultipleImage_CallBack", writeGalleryPayload(files)});
    }

    /// A photo of its own for each number: a colour and a square.
    QString photo(int n) const
    {
        const QString path = m_folder + QStringLiteral("/photo-%1.jpg").arg(n);
        QImage image(90, 144, QImage::Format_RGB32);
        const auto hue = static_cast<int>((static_cast<unsigned>(n) * 47U) % 360U);
        image.fill(QColor::fromHsv(hue, 160, 220));
        QPainter painter(&image);
        painter.fillRect(10 + hue % 30, 20, 40, 40, Qt::black);
        painter.end();
        image.save(path, "JPG", 80);
        return path;
    }

    NativeMailbox m_mailbox;
    std::shared_ptr<Picker> m_picker;
    QString m_folder;
    int m_next;
    int m_picked = 0;
};

} // namespace vellomar::sim
