#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

namespace Platform {

/// A small picture, bottom row first, with its colours multiplied by their alpha.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    Bitmap() = default;
    Bitmap(Vec2i size, Vec2i origin = {}) : size(size), origin(origin), pixels(static_cast<size_t>(size.x) * size.y) {}

    /// White, by how much of the pixel is covered.
    void Cover(int x, int y, uint8_t coverage) { pixels[static_cast<size_t>(y) * size.x + x].fill(coverage); }

    Vec2i size;
    /// Where its bottom left corner lies from the point that it is drawn at.
    Vec2i origin;
    std::vector<Pixel> pixels;
};

/// The one texture that holds the glyphs, emoji and panel corners in use, each at the size at which it shows.
/// Shapes are worked out once on the processor, so that drawing them is a plain textured quad. The texture is the
/// only whole copy: here a tile's pixels are kept only until they have been uploaded.
class Atlas {
public:
    static constexpr int Side = 2048;

    enum class Kind { Glyph, Emoji, Corner, Ring, Shadow, Polygon, GuiFont };
    struct TileKey {
        Kind kind;
        std::array<int, 5> numbers{};
        bool operator==(const TileKey&) const = default;
    };
    /// In texels. One without area draws nothing.
    struct Tile {
        Rect area;
        Vec2 origin;
    };

    template <class Make>
    Tile Get(const TileKey& key, Make make)
    {
        const auto found = _tiles.find(key);
        return found != _tiles.end() ? found->second : Add(key, make());
    }

    /// A tile found no room. Clear it, and paint the frame again.
    bool IsFull() const { return _isFull; }
    void Clear();

    int UsedRows() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }
    /// An area of the atlas with its pixels, rows of the area's width, bottom row first.
    struct Change {
        Rect area;
        std::vector<Bitmap::Pixel> pixels;
    };
    /// The areas that were written since the last call, with their clear borders.
    std::vector<Change> TakeChanges() { return std::exchange(_changes, {}); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct KeyHash {
        size_t operator()(const TileKey& key) const;
    };

    Tile Add(const TileKey& key, const Bitmap& bitmap);
    Shelf* FindShelf(Vec2i size);

    std::unordered_map<TileKey, Tile, KeyHash> _tiles;
    std::vector<Shelf> _shelves;
    std::vector<Change> _changes;
    bool _isFull = false;
};

} // namespace Platform
