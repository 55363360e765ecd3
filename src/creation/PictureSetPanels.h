#pragma once

#include "DataStructs/Records.h"
#include "engine/Widgets.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace vellomar {

class Images;
class PictureShelf;
namespace PersistentData {
class ImagesPreset;
}

/// One row of the saved sets' list: the set's thumbnail strip and name.
class PresetItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(double aspect READ aspect NOTIFY changed)
    WIDGET(ImageWidget, thumb)
    WIDGET(Label, description)

public:
    explicit PresetItem(PictureShelf& shelf);
    ~PresetItem() override;
    PresetItem(const PresetItem&) = delete;
    PresetItem& operator=(const PresetItem&) = delete;

    /// Shows a set: its strip's JPEG bytes, its GUID and its name.
    void setup(const Bytes& strip, const std::string& guid, const std::string& name);
    [[nodiscard]] const std::string& guid() const { return m_guid; }
    [[nodiscard]] const QImage& tex() const { return m_tex; }
    /// The strip's width over its height (the row keeps its height).
    [[nodiscard]] double aspect() const;

    Q_INVOKABLE void load() { emit loadRequested(this); }
    Q_INVOKABLE void deleteSet() { emit deleteRequested(this); }

signals:
    void changed();
    void loadRequested(vellomar::PresetItem* row);
    void deleteRequested(vellomar::PresetItem* row);

private:
    PictureShelf& m_shelf;
    std::string m_guid;
    QImage m_tex;
};

/// One tile of the selection grid: a picture of a set, selected or not.
class ThumbPanelNoCaption : public QObject {
    Q_OBJECT
    WIDGET(ImageWidget, thumb)
    WIDGET(Widget, checkPanel)

public:
    ThumbPanelNoCaption(PictureShelf& shelf, Picture picture);
    ~ThumbPanelNoCaption() override;
    ThumbPanelNoCaption(const ThumbPanelNoCaption&) = delete;
    ThumbPanelNoCaption& operator=(const ThumbPanelNoCaption&) = delete;

    [[nodiscard]] bool selected() const { return m_checkPanel.isVisible(); }
    void setSelected(bool on) { m_checkPanel.setVisible(on); }
    [[nodiscard]] const Picture& picture() const { return m_picture; }

    Q_INVOKABLE void selectThumb() { emit selectRequested(this); }

signals:
    void selectRequested(vellomar::ThumbPanelNoCaption* tile);

private:
    PictureShelf& m_shelf;
    Picture m_picture;
};

/// The picture screen's saved sets: saving the slots as a set, the list of sets, loading one
/// into the slots (through a selection grid when it holds more pictures than there are slots)
/// and deleting one. A set or an index that cannot be read is reported and left on disk.
class PictureSetPanels : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> rows READ rowObjects NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> picGridButtons READ tileObjects NOTIFY tilesChanged)
    Q_PROPERTY(int gridPadding READ gridPadding NOTIFY tilesChanged)
    WIDGET(Dialog, savePresetPanel)
    WIDGET(InputField, presetDescription)
    WIDGET(Dialog, presetList)
    WIDGET(Dialog, presetGrid)
    WIDGET(Label, numberSelectedText)
    /// The grid's answer to "Use chosen": what went into the slots, or what is missing.
    WIDGET(Label, gridNotice)
    WIDGET(Dialog, deletePresetPanel)
    WIDGET(ImageWidget, deleteImage)
    WIDGET(Dialog, setsMessage)
    WIDGET(Label, setsMessageText)

public:
    PictureSetPanels(Images& screen, PersistentData::ImagesPreset& store, PictureShelf& shelf);
    ~PictureSetPanels() override;

    /// The grid's left padding for a screen of `offsetFactor` (width over height in percent).
    [[nodiscard]] static int paddingFor(int offsetFactor);

    Q_INVOKABLE void showSavePresetPanel();
    Q_INVOKABLE void saveImages();
    Q_INVOKABLE void closeSavePresetPanel();
    /// Opens the list of saved sets (nothing when none was ever saved).
    Q_INVOKABLE void loadImages();
    /// Puts the pictures of set `guid` into the slots, or opens the grid to choose among them.
    void loadImages(const std::string& guid);
    Q_INVOKABLE void closePresetPanel();
    void selectThumb(ThumbPanelNoCaption* tile);
    Q_INVOKABLE void getSelectedImagesFromGridPanel();
    Q_INVOKABLE void closePresetGridPanel();
    void deletePreset(const std::string& guid, const QImage& strip);
    /// Confirm of the delete panel.
    Q_INVOKABLE void deleteSet();
    Q_INVOKABLE void closeDeletePresetPanel();
    Q_INVOKABLE void closeSetsMessage();
    /// Closes the set panel in front, as its own way out does; false when none is open.
    bool closeFrontPanel();

    [[nodiscard]] int picGridItemsSelectedCount() const { return m_selected; }
    [[nodiscard]] const std::vector<PresetItem*>& shownRows() const { return m_rows; }
    [[nodiscard]] const std::vector<std::unique_ptr<ThumbPanelNoCaption>>& tiles() const { return m_tiles; }
    [[nodiscard]] int gridPadding() const { return m_padding; }
    [[nodiscard]] const std::string& presetToDelete() const { return m_deleteGuid; }

signals:
    void rowsChanged();
    void tilesChanged();

private:
    void refreshDisplay(const ImagesPresets& presets);
    void showCount();
    void report(const QString& message);
    [[nodiscard]] QList<QObject*> rowObjects() const;
    [[nodiscard]] QList<QObject*> tileObjects() const;

    Images& m_screen;
    PersistentData::ImagesPreset& m_store;
    PictureShelf& m_shelf;
    std::vector<std::unique_ptr<PresetItem>> m_objectPool; ///< rows are reused, never destroyed
    std::vector<PresetItem*> m_rows;
    std::vector<std::unique_ptr<ThumbPanelNoCaption>> m_tiles;
    int m_selected = 0;
    int m_padding = 0;
    std::string m_deleteGuid;
};

} // namespace vellomar
