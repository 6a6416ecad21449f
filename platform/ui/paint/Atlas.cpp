/*
 * Packs tiles into shelves, rows of one height that fill from left to right and stack upwards. A
 * tile keeps its place until Clear, after which areas handed out earlier may be given to other
 * tiles.
 */
#include "platform/ui/paint/Atlas.h"

#include <algorithm>

namespace Platform {

size_t Atlas::KeyHash::operator()(const TileKey& key) const
{
    size_t hash = static_cast<size_t>(key.kind);
    for (const int number : key.numbers)
        hash = hash * 1000003 + static_cast<uint32_t>(number);
    return hash;
}

void Atlas::Clear()
{
    _tiles.clear();
    _shelves.clear();
    _changes.clear();
    _isFull = false;
}

Atlas::Shelf* Atlas::FindShelf(Vec2i size)
{
    // Rounded up to a multiple of 8, so that similar heights share a shelf: 13 and 16 both give
    // 16, and 17 gives 24.
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + size.x <= Side)
            return &shelf;
    }
    if (size.x > Side || UsedRows() + height > Side)
        return nullptr;
    return &_shelves.emplace_back(UsedRows(), height);
}

Atlas::Tile Atlas::Add(const TileKey& key, const Bitmap& bitmap)
{
    if (bitmap.pixels.empty())
        return _tiles[key] = {};

    // A clear border keeps the filter from reaching a neighbour.
    const Vec2i padded = bitmap.size + 2;
    Shelf* shelf = FindShelf(padded);
    // Nothing is stored under the key, so the next request tries again.
    if (!shelf) {
        _isFull = true;
        return {};
    }
    const Vec2i corner(shelf->used, shelf->y);
    shelf->used += padded.x;

    Change& change = _changes.emplace_back(Rect::FromMinMax(corner, corner + padded),
                                           std::vector<Bitmap::Pixel>(static_cast<size_t>(padded.x) * padded.y));
    // Moved in by one row and one column; the zeros left around it are the border.
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x,
                    change.pixels.begin() + (y + 1) * padded.x + 1);
    return _tiles[key] = {Rect::FromMinMax(corner + 1, corner + 1 + bitmap.size), bitmap.origin};
}

} // namespace Platform
