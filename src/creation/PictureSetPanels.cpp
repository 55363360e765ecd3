/*
 * Moves picture sets between the screen's slots and the store, and runs the panels for saving,
 * listing, choosing and deleting. Opening the save panel or the list closes the slots panel, and
 * the closing functions bring it back, so control ends at the slots again. Rows and tiles only
 * signal that they were pressed; the lambdas connected here do the work. Images reach the widgets
 * as shelf sources, and whoever put one there removes it. Store failures arrive as exceptions, are
 * logged and become a message.
 */
#include "creation/PictureSetPanels.h"

#include "DataStructs/NrbfGraph.h"
#include "DataStructs/TextLimits.h"
#include "Images/PictureError.h"
#include "Images/PictureFile.h"
#include "Images/PictureShelf.h"
#include "Images/TextureCropAndScale.h"
#include "Images/ThumbnailStrip.h"
#include "PersistentData/ImagesPreset.h"
#include "PersistentData/StoreError.h"
#include "creation/Images.h"
#include "creation/Log.h"

#include <algorithm>

namespace vellomar {

namespace {

/// The grid's padding by screen shape: none below 47, 50 above 55, a ramp between.
struct GridPadding {
    // The five numbers belong together: the ramp's line passes through 0 at 46 and 50 at 56, so it
    // joins both flat parts without a jump. Change one alone and the padding leaps at a limit.
    static constexpr int narrowBelow = 47;
    static constexpr int wideAbove = 55;
    static constexpr int wide = 50;
    static constexpr int slope = 5;
    static constexpr int offset = 230;
};

} // namespace

PresetItem::PresetItem(PictureShelf& shelf)
    : m_shelf(shelf)
{
}

PresetItem::~PresetItem()
{
    m_shelf.remove(m_thumb.source());
}

// Runs again whenever the pooled row is given another set. The old source has to leave the shelf
// before setSource() replaces it, since the widget holds the row's only record of it.
void PresetItem::setup(const Bytes& strip, const std::string& guid, const std::string& name)
{
    m_guid = guid;
    m_tex = decodeUploadJpeg(strip);
    m_shelf.remove(m_thumb.source());
    m_thumb.setSource(m_shelf.put(m_tex));
    m_description.setText(QString::fromStdString(name));
    emit changed();
}

double PresetItem::aspect() const
{
    // A strip without an image or height gives 0 instead of a division by zero. The cast comes
    // before the division to keep the fraction: 250 by 100 gives 2.5, not 2.
    return m_tex.isNull() || m_tex.height() == 0 ? 0.0 : double(m_tex.width()) / m_tex.height();
}

ThumbPanelNoCaption::ThumbPanelNoCaption(PictureShelf& shelf, Picture picture)
    : m_shelf(shelf)
    , m_picture(std::move(picture))
{
    // Reads the member, because the parameter was already moved from in the initializer list.
    m_thumb.setSource(m_shelf.put(decodeUploadJpeg(m_picture.picture)));
    // The check mark's visibility is the selection itself, so hiding it makes the tile start
    // unselected.
    m_checkPanel.setVisible(false);
}

ThumbPanelNoCaption::~ThumbPanelNoCaption()
{
    m_shelf.remove(m_thumb.source());
}

PictureSetPanels::PictureSetPanels(Images& screen, PersistentData::ImagesPreset& store, PictureShelf& shelf)
    : m_screen(screen)
    , m_store(store)
    , m_shelf(shelf)
{
    m_presetDescription.setPlaceholder(tr("Name of the set"));
    m_presetDescription.setCharacterLimit(static_cast<int>(kTextLimits.setName));
    // A problem with the sets shows above the panel it came from.
    m_setsMessage.raise(3);
    // The theme restyles the panels by their tags: popups, and prompts and notices on the second.
    for (Dialog* popup : {&m_savePresetPanel, &m_presetList, &m_presetGrid})
        popup->setTag(QStringLiteral("PopupPanel"));
    for (Dialog* prompt : {&m_deletePresetPanel, &m_setsMessage})
        prompt->setTag(QStringLiteral("PopupPanel2"));
}

PictureSetPanels::~PictureSetPanels()
{
    // Only the delete panel's picture is removed here; rows and tiles take their own off the shelf
    // in their destructors.
    m_shelf.remove(m_deleteImage.source());
}

int PictureSetPanels::paddingFor(int offsetFactor)
{
    if (offsetFactor < GridPadding::narrowBelow)
        return 0;
    if (offsetFactor > GridPadding::wideAbove)
        return GridPadding::wide;
    // For example 47 gives 47 * 5 - 230 = 5 and 55 gives 45; 46 and 56 are already outside the
    // ramp.
    return offsetFactor * GridPadding::slope - GridPadding::offset;
}

void PictureSetPanels::report(const QString& message)
{
    m_setsMessageText.setText(message);
    m_setsMessage.show();
}

void PictureSetPanels::closeSetsMessage()
{
    m_setsMessage.close();
}

bool PictureSetPanels::closeFrontPanel()
{
    // Closes one panel per call, the first visible one in this order, and through its own closing
    // function so that the slots panel returns too.
    if (m_deletePresetPanel.isVisible())
        closeDeletePresetPanel();
    else if (m_presetGrid.isVisible())
        closePresetGridPanel();
    else if (m_presetList.isVisible())
        closePresetPanel();
    else if (m_savePresetPanel.isVisible())
        closeSavePresetPanel();
    else
        return false;
    return true;
}

// Saving

void PictureSetPanels::showSavePresetPanel()
{
    if (m_screen.readPicList(0).empty())
        return;
    m_screen.playButtonSound();
    m_screen.closeSlotsPanel();
    m_presetDescription.setText({});
    m_savePresetPanel.show();
}

void PictureSetPanels::closeSavePresetPanel()
{
    m_savePresetPanel.close();
    m_screen.showSlotsPanel();
}

void PictureSetPanels::saveImages()
{
    // The slots are read anew, not carried over from opening the panel. Game id 0 is only a filler
    // for the call; the field is emptied below so that a stored set names no game.
    std::vector<Picture> records = m_screen.readPicList(0);
    for (Picture& record : records)
        record.game.clear();
    if (records.empty()) {
        closeSavePresetPanel();
        return;
    }
    // The strip shows what the first five slots hold; when they are all empty, the first pictures.
    std::vector<QImage> cells;
    // The smaller of the two counts keeps the loop inside the slots. With only slots 0 and 3
    // filled among the first five, the strip has two cells and later slots are not looked at.
    const int first = std::min(m_screen.picsCount(), PictureSizes::stripCells);
    for (int i = 0; i < first; ++i)
        if (m_screen.slot(i).filled())
            cells.push_back(m_screen.slot(i).texture());
    if (cells.empty())
        for (int i = first; i < m_screen.picsCount() && std::ssize(cells) < PictureSizes::stripCells; ++i)
            if (m_screen.slot(i).filled())
                cells.push_back(m_screen.slot(i).texture());
    const std::string name = m_presetDescription.text().toStdString(); // kept as typed
    // Covers building the strip as well as writing the set, so a std::runtime_error from either
    // ends in the same message.
    try {
        m_store.save(records, makeThumbnailStrip(cells), name);
        qCInfo(lcCreation) << "picture set saved:" << name.c_str();
    } catch (const std::runtime_error& failure) {
        qCWarning(lcCreation) << "The picture set was not saved:" << failure.what();
        m_savePresetPanel.close();
        m_screen.showSlotsPanel();
        report(tr("The set could not be saved."));
        return;
    }
    closeSavePresetPanel();
}

// The list

void PictureSetPanels::loadImages()
{
    // An empty optional means no set was ever saved, and the press then does nothing; an
    // unreadable store throws instead and is reported.
    std::optional<ImagesPresets> presets;
    try {
        presets = m_store.load();
    } catch (const std::runtime_error& failure) {
        qCWarning(lcCreation) << "The saved sets cannot be read:" << failure.what();
        report(tr("The saved picture sets cannot be read. Their files are kept."));
        return;
    }
    if (!presets)
        return;
    // The slots panel closes only after a successful read, so a failure leaves the screen as it
    // was beneath the message.
    m_screen.playButtonSound();
    m_screen.closeSlotsPanel();
    refreshDisplay(*presets);
    m_presetList.show();
}

void PictureSetPanels::refreshDisplay(const ImagesPresets& presets)
{
    m_rows.clear();
    for (std::size_t i = 0; i < presets.presets.size(); ++i) {
        // The pool only grows. After five sets, a list of three reuses the first three rows and
        // leaves two idle in the pool. Signals are connected only when a row is made; connecting
        // on reuse would run each press several times.
        if (i >= m_objectPool.size()) {
            auto row = std::make_unique<PresetItem>(m_shelf);
            connect(row.get(), &PresetItem::loadRequested, this, [this](PresetItem* r) { loadImages(r->guid()); });
            connect(row.get(), &PresetItem::deleteRequested, this,
                [this](PresetItem* r) { deletePreset(r->guid(), r->tex()); });
            m_objectPool.push_back(std::move(row));
        }
        const ImagesPreset& entry = presets.presets[i];
        m_objectPool[i]->setup(entry.thumb, entry.guid, entry.description);
        // A plain pointer into the pool. It stays valid when the pool's vector grows, because the
        // row itself lives on the heap.
        m_rows.push_back(m_objectPool[i].get());
    }
    emit rowsChanged();
}

void PictureSetPanels::closePresetPanel()
{
    m_presetList.close();
    m_screen.showSlotsPanel();
}

// Loading a set

void PictureSetPanels::loadImages(const std::string& guid)
{
    m_screen.playButtonSound();
    std::vector<Picture> pictures;
    // The list closes only after this read, so a set that fails leaves it open for another choice.
    try {
        pictures = m_store.load(guid);
    } catch (const std::runtime_error& failure) {
        qCWarning(lcCreation) << "The picture set" << guid.c_str() << "cannot be read:" << failure.what();
        report(tr("This picture set cannot be read. Its file is kept."));
        return;
    }
    m_presetList.close();
    // A set that fits, an equal count included, skips the grid and fills the slots from 0. Slots
    // beyond its last picture are not touched here.
    if (std::ssize(pictures) <= m_screen.picsCount()) {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            m_screen.addImageToThumbPanel(int(i), pictures[i].description, pictures[i].picture);
        m_screen.showSlotsPanel();
        return;
    }
    // Destroying the old tiles also takes their images off the shelf. Closing the grid does not do
    // this, so tiles live until the next set that needs the grid.
    m_tiles.clear();
    for (Picture& picture : pictures) {
        auto tile = std::make_unique<ThumbPanelNoCaption>(m_shelf, std::move(picture));
        connect(tile.get(), &ThumbPanelNoCaption::selectRequested, this,
            [this](ThumbPanelNoCaption* t) { selectThumb(t); });
        m_tiles.push_back(std::move(tile));
    }
    m_selected = 0;
    m_gridNotice.setText({});
    m_padding = paddingFor(m_screen.offsetFactor());
    qCDebug(lcCreation) << "padding:" << m_padding;
    showCount();
    // The padding has to be set by now: gridPadding has no signal of its own and is announced
    // together with the tiles.
    emit tilesChanged();
    m_presetGrid.show();
}

void PictureSetPanels::showCount()
{
    m_numberSelectedText.setText(QStringLiteral("%1 / %2").arg(m_selected).arg(m_screen.picsCount()));
}

void PictureSetPanels::selectThumb(ThumbPanelNoCaption* tile)
{
    if (!tile)
        return;
    // The count must match the number of checked tiles. Unselecting works at any time, but once as
    // many are chosen as there are slots, a tap on a further tile selects nothing.
    if (tile->selected()) {
        tile->setSelected(false);
        m_selected = std::max(0, m_selected - 1);
    } else if (m_selected < m_screen.picsCount()) {
        tile->setSelected(true);
        ++m_selected;
    }
    m_gridNotice.setText({});
    showCount();
}

void PictureSetPanels::getSelectedImagesFromGridPanel()
{
    // The grid stays open for another choice; its line says what the press did.
    if (m_selected == 0) {
        m_gridNotice.setText(tr("Tap the pictures you want to use first."));
        return;
    }
    // Chosen pictures are packed from slot 0 in grid order, not in the order of tapping: tiles 2,
    // 5 and 7 go to slots 0, 1 and 2. The limit in selectThumb() keeps the slot number in range.
    int slot = 0;
    for (const auto& tile : m_tiles)
        if (tile->selected()) {
            m_screen.addImageToThumbPanel(slot++, tile->picture().description, tile->picture().picture);
        }
    m_gridNotice.setText(slot == 1 ? tr("1 picture is in the slots now. Close to see it.")
                                   : tr("%1 pictures are in the slots now. Close to see them.").arg(slot));
}

void PictureSetPanels::closePresetGridPanel()
{
    m_presetGrid.close();
    m_screen.showSlotsPanel();
}

// Deleting a set

void PictureSetPanels::deletePreset(const std::string& guid, const QImage& strip)
{
    m_screen.playButtonSound();
    // Nothing is deleted yet. The GUID is copied because deleteSet() needs it later, when the user
    // confirms.
    m_deleteGuid = guid;
    m_shelf.remove(m_deleteImage.source());
    m_deleteImage.setSource(m_shelf.put(strip));
    m_presetList.close();
    m_deletePresetPanel.show();
}

void PictureSetPanels::deleteSet()
{
    // Success and failure both leave through closeDeletePresetPanel(). The rows need no update, as
    // the next loadImages() reads the store again.
    try {
        m_store.remove(m_deleteGuid);
    } catch (const std::runtime_error& failure) {
        qCWarning(lcCreation) << "The picture set was not deleted:" << failure.what();
        closeDeletePresetPanel();
        report(tr("The saved picture sets cannot be read. Their files are kept."));
        return;
    }
    closeDeletePresetPanel();
}

void PictureSetPanels::closeDeletePresetPanel()
{
    m_deletePresetPanel.close();
    m_presetList.close();
    m_screen.showSlotsPanel();
}

QList<QObject*> PictureSetPanels::rowObjects() const
{
    // Hands out pointers only; the pool keeps ownership.
    QList<QObject*> list;
    for (PresetItem* row : m_rows)
        list.append(row);
    return list;
}

QList<QObject*> PictureSetPanels::tileObjects() const
{
    // These pointers hold until the next grid load clears m_tiles.
    QList<QObject*> list;
    for (const auto& tile : m_tiles)
        list.append(tile.get());
    return list;
}

} // namespace vellomar
