/*
 * Keeps a sparse sheet as an index of row pointers, each filled entry pointing to one malloc'ed
 * block of cells. Reads find the row, binary-search the column and decode the cell's kind and
 * payload; writes make the same search, insert a cell if there is none and overwrite kind and
 * payload. A tagged cell's payload is only a slot number in a list shared by the whole store, so
 * taking such a cell out must also free its slot. Growing a row's cells or text replaces its
 * block, so the index entry has to be updated and older pointers to the block dropped. The running
 * cell count must follow each insertion and removal.
 */
#include "platform/grid/CellStore.h"

#include "platform/grid/ReferenceMap.h"
#include "platform/grid/Value.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace grid {

namespace {

// What a cell's payload holds.
enum : std::uint8_t {
    kNumber = 1,     // the double's bits
    kFormula = 2,    // the engine's formula number
    kExtended = 3,   // the number of an Extra (a cell with a tag)
    kLongText = 4,   // offset << 32 | length in the row's text bytes
    kShortText = 8,  // kShortText + length: up to eight bytes in the payload itself
};
constexpr std::size_t kShortMax = 8;
// One more than the highest column, because column 0 holds the row headers. The result, 18279,
// fits the 16-bit counts and column numbers of a row.
constexpr int kMaxRowCells = kMaxColumns + 1;

// One comparison is enough because the other kinds are all below 8. Short texts take the kinds 8
// to 16: a three-byte text has kind 11.
bool isShortText(std::uint8_t kind) { return kind >= kShortText; }

// The number of a value text that formatNumber gives back exactly: a plain
// decimal of at most 15 significant digits (which survive the round trip
// through a double), with no leading zeros, no trailing zeros after a point,
// no exponent, and not so small that it would be written with one
// ("0.00001"). Such a number is its digits over a power of ten, both exact
// doubles, so one division gives it correctly rounded. "007", "1.50", "1e3"
// and "-0" stay texts.
bool keptAsNumber(std::string_view text, double& x) {
    // Indexed by the number of fraction digits, so its last index, 18, is also the limit checked
    // below.
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                                       1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    const std::size_t intStart = i;
    std::uint64_t digits = 0;
    int significant = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Leading zeros do not count: the sum stays 0 until the first nonzero digit, after which
        // zeros count too, so "100" has three significant digits.
        significant += digits != 0;
    }
    const std::size_t intDigits = i - intStart;
    // Needs at least one digit before the point, so ".5" and "-" stay texts. A long run of digits
    // may have wrapped the unsigned sum by now, but more than 15 digits are refused here before
    // the sum is used.
    if (intDigits == 0 || intDigits > 15 || (intDigits > 1 && text[intStart] == '0'))
        return false;
    int fraction = 0, leadingZeros = 0;
    if (i < text.size()) {
        // The longest fraction that can pass is three zeros and 15 significant digits after "0.",
        // which makes exactly 18. Anything longer is refused before it can index past the table.
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0' || text.size() - i - 1 > 18)
            return false;
        for (++i; i < text.size(); ++i, ++fraction) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            // The digits run on across the point, so "12.5" gives 125 with one fraction digit, and
            // 125 / 10 is 12.5 at the end.
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (significant == 0 && text[i] == '0')
                ++leadingZeros;
            else
                ++significant;
        }
    } else if (digits == 0 && negative) {
        // A negative zero would lose its sign as a number text, so "-0" is refused, while plain
        // "0" is kept.
        return false;
    }
    // "0.0001" has three zeros after the point and is kept; "0.00001" has four and stays a text. A
    // sum that wrapped in the fraction has more than 15 significant digits, so it is refused here
    // too.
    if (significant > 15 || (intDigits == 1 && text[intStart] == '0' && leadingZeros > 3))
        return false;
    x = static_cast<double>(digits) / kTens[fraction];
    if (negative)
        x = -x;
    return true;
}

// Copies the bits unchanged through memcpy, which avoids reading a double through a pointer to
// another type; numberOf reverses it.
std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double numberOf(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

} // namespace

// A cell with a tag, kept whole.
struct CellStore::Extra {
    Cell cell;
};

// One row's cells in one allocation: a header, the payloads, the columns,
// the kinds, and (when the row has long texts) its text bytes:
//   [count capacity textCapacity][payload x cap][col x cap][kind x cap]
//   [text used][text garbage][text bytes x textCapacity]
// Cells are sorted by column. Texts that are replaced or removed leave
// garbage bytes, given back whenever the row is reshaped.
class CellStore::RowCells {
public:
    static RowCells* create(int capacity) { return reshape(nullptr, capacity, 0); }

    // Frees only the block. Slots of tagged cells in the row must have been released by the
    // caller; null is allowed, as for free.
    static void destroy(RowCells* row) { std::free(row); }

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    std::size_t bytes() const { return bytesFor(m_capacity, m_textCapacity); }

    // The column is narrowed to 16 bits for the search, so it must lie between 0 and 65535. The
    // result is the place of the first cell at or after the column, or the count when there is
    // none.
    int lowerBound(int col) const {
        const std::uint16_t* c = cols();
        return static_cast<int>(std::lower_bound(c, c + m_count, static_cast<std::uint16_t>(col)) - c);
    }

    int find(int col) const {
        const int i = lowerBound(col);
        // Compares with the column as it was passed, not narrowed, so a negative or too large
        // column is simply not found.
        return i < m_count && cols()[i] == col ? i : -1;
    }

    int colAt(int i) const { return cols()[i]; }
    std::uint8_t kindAt(int i) const { return kinds()[i]; }
    std::uint64_t payloadAt(int i) const { return payloads()[i]; }

    std::string_view textAt(int i) const {
        const std::uint8_t kind = kinds()[i];
        if (isShortText(kind))
            return {reinterpret_cast<const char*>(&payloads()[i]), static_cast<std::size_t>(kind - kShortText)};
        const std::uint64_t p = payloads()[i];
        // The high half of the payload is the offset and the low half the length. The view points
        // into the block and ends its life when the row is reshaped or freed.
        return {textBytes() + (p >> 32), static_cast<std::size_t>(p & 0xFFFFFFFFu)};
    }

    // Room for a new cell of column `col` at its place; the row may move.
    static int insert(RowCells*& row, int col) {
        if (row->m_count == row->m_capacity) {
            // Grows by half, but by at least four cells: 4 becomes 8, 16 becomes 24. The caller
            // must have checked that the column is absent, since a second cell of the same column
            // would be inserted without notice.
            const int grown = std::min(kMaxRowCells, std::max(row->m_capacity + 4, row->m_capacity * 3 / 2));
            row = reshape(row, grown, row->m_textCapacity);
        }
        const int i = row->lowerBound(col);
        const int tail = row->m_count - i;
        std::memmove(row->payloads() + i + 1, row->payloads() + i, sizeof(std::uint64_t) * tail);
        std::memmove(row->cols() + i + 1, row->cols() + i, sizeof(std::uint16_t) * tail);
        std::memmove(row->kinds() + i + 1, row->kinds() + i, tail);
        row->cols()[i] = static_cast<std::uint16_t>(col);
        // The new cell starts as the number 0, so that the setPayload or setText that follows does
        // not take leftover bytes for a long text and count them as garbage.
        row->kinds()[i] = kNumber;
        row->payloads()[i] = 0;
        ++row->m_count;
        return i;
    }

    // Removes the cells first..last-1 (their long texts become garbage).
    void remove(int first, int last) {
        // The garbage must be counted before the moves below overwrite the payloads that hold the
        // lengths. Slots of tagged cells are not freed here; that is the caller's part.
        for (int i = first; i < last; ++i)
            forget(i);
        const int tail = m_count - last;
        std::memmove(payloads() + first, payloads() + last, sizeof(std::uint64_t) * tail);
        std::memmove(cols() + first, cols() + last, sizeof(std::uint16_t) * tail);
        std::memmove(kinds() + first, kinds() + last, tail);
        m_count = static_cast<std::uint16_t>(m_count - (last - first));
    }

    // The cell's long text, if it has one, becomes garbage.
    void forget(int i) {
        // The kind is left as it is, so the caller must overwrite or remove the cell next; a
        // second call would count the same bytes twice.
        if (kinds()[i] == kLongText)
            textGarbage() += static_cast<std::uint32_t>(payloads()[i] & 0xFFFFFFFFu);
    }

    void setPayload(int i, std::uint8_t kind, std::uint64_t payload) {
        forget(i);
        kinds()[i] = kind;
        payloads()[i] = payload;
    }

    // The row is passed by reference to its index entry, because a long text may move the block.
    // The text must not be a view into this same row: a reshape frees the old block before the
    // bytes are copied.
    static void setText(RowCells*& row, int i, std::string_view text) {
        row->forget(i);
        if (text.size() <= kShortMax) {
            std::uint64_t payload = 0;
            std::memcpy(&payload, text.data(), text.size());
            row->kinds()[i] = static_cast<std::uint8_t>(kShortText + text.size());
            row->payloads()[i] = payload;
            return;
        }
        // The old text is garbage now; make it short so that a reshape
        // below does not copy it.
        row->kinds()[i] = kShortText;
        // The two text counters exist only in a block with text capacity, so without it they must
        // not be read.
        const std::uint32_t used = row->m_textCapacity ? row->textUsed() : 0;
        if (row->m_textCapacity - used < text.size()) {
            const std::uint32_t live = used - (row->m_textCapacity ? row->textGarbage() : 0);
            // Doubling the live bytes keeps appends cheap, and garbage is not counted, so replaced
            // texts do not make the row grow. A first text of 20 bytes gets 32 bytes of room; a
            // second one does not fit the 12 left and raises it to 40, a third to 80. If the first
            // is replaced by another of 20 bytes instead, nothing is live and the room stays 32.
            const std::size_t wanted = std::max<std::size_t>(
                {std::size_t(live) + text.size(), std::size_t(live) * 2, std::size_t(row->m_textCapacity), 32});
            row = reshape(row, row->m_capacity, static_cast<std::uint32_t>(wanted));
        }
        const std::uint32_t at = row->textUsed();
        std::memcpy(row->textBytes() + at, text.data(), text.size());
        row->textUsed() = at + static_cast<std::uint32_t>(text.size());
        row->kinds()[i] = kLongText;
        row->payloads()[i] = (std::uint64_t(at) << 32) | text.size();
    }

    // Puts the cells in column order again after their columns changed.
    void sortByColumn() {
        std::vector<int> order(static_cast<std::size_t>(m_count));
        for (int i = 0; i < m_count; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cols()[a] < cols()[b]; });
        // The three arrays are copied first, because writing them in the new order would overwrite
        // cells still to be read. Columns 2, 5, 3 give the order 0, 2, 1.
        std::vector<std::uint64_t> p(payloads(), payloads() + m_count);
        std::vector<std::uint16_t> c(cols(), cols() + m_count);
        std::vector<std::uint8_t> k(kinds(), kinds() + m_count);
        for (int i = 0; i < m_count; ++i) {
            payloads()[i] = p[order[i]];
            cols()[i] = c[order[i]];
            kinds()[i] = k[order[i]];
        }
    }

    void setCol(int i, int col) { cols()[i] = static_cast<std::uint16_t>(col); }

private:
    // Eight header bytes and 11 per cell (8 + 2 + 1), rounded up to a multiple of four so that the
    // text counters are aligned. A capacity of 5 takes 63 bytes, rounded to 64.
    static std::size_t baseBytes(int capacity) { return (8 + 11 * std::size_t(capacity) + 3) & ~std::size_t(3); }
    static std::size_t bytesFor(int capacity, std::uint32_t textCapacity) {
        // The extra eight bytes are the used and garbage counters in front of the text.
        return baseBytes(capacity) + (textCapacity ? 8 + textCapacity : 0);
    }

    // A new block of the given capacities with the cells of `old` (its long
    // texts packed, their garbage left behind); `old` is freed.
    static RowCells* reshape(RowCells* old, int capacity, std::uint32_t textCapacity) {
        void* memory = std::malloc(bytesFor(capacity, textCapacity));
        // Thrown before the old block is touched, so a failed growth leaves the row as it was.
        if (!memory)
            throw std::bad_alloc();
        auto* row = static_cast<RowCells*>(memory);
        row->m_count = 0;
        // The capacities must be set before the accessors are used, since these compute the place
        // of each array from them.
        row->m_capacity = static_cast<std::uint16_t>(capacity);
        row->m_textCapacity = textCapacity;
        if (textCapacity) {
            row->textUsed() = 0;
            row->textGarbage() = 0;
        }
        if (!old)
            return row;
        const int n = old->m_count;
        std::memcpy(row->payloads(), old->payloads(), sizeof(std::uint64_t) * n);
        std::memcpy(row->cols(), old->cols(), sizeof(std::uint16_t) * n);
        std::memcpy(row->kinds(), old->kinds(), n);
        row->m_count = old->m_count;
        for (int i = 0; i < n; ++i) {
            if (row->kinds()[i] != kLongText)
                continue;
            // The payloads were copied with their old offsets, so each long text is read from the
            // old block, appended to the new one and given its new offset. Bytes that no cell
            // refers to are not copied.
            const std::string_view text = old->textAt(i);
            const std::uint32_t at = row->textUsed();
            std::memcpy(row->textBytes() + at, text.data(), text.size());
            row->textUsed() = at + static_cast<std::uint32_t>(text.size());
            row->payloads()[i] = (std::uint64_t(at) << 32) | text.size();
        }
        destroy(old);
        return row;
    }

    char* base() { return reinterpret_cast<char*>(this); }
    const char* base() const { return reinterpret_cast<const char*>(this); }
    // The arrays follow the eight bytes of the three fields, widest elements first, so each one is
    // aligned without padding. With a capacity of 16, payloads start at 8, columns at 136, kinds
    // at 168 and the text counters at 184.
    std::uint64_t* payloads() { return reinterpret_cast<std::uint64_t*>(base() + 8); }
    const std::uint64_t* payloads() const { return reinterpret_cast<const std::uint64_t*>(base() + 8); }
    std::uint16_t* cols() { return reinterpret_cast<std::uint16_t*>(base() + 8 + 8 * std::size_t(m_capacity)); }
    const std::uint16_t* cols() const {
        return reinterpret_cast<const std::uint16_t*>(base() + 8 + 8 * std::size_t(m_capacity));
    }
    std::uint8_t* kinds() { return reinterpret_cast<std::uint8_t*>(base() + 8 + 10 * std::size_t(m_capacity)); }
    const std::uint8_t* kinds() const {
        return reinterpret_cast<const std::uint8_t*>(base() + 8 + 10 * std::size_t(m_capacity));
    }
    std::uint32_t& textUsed() { return *reinterpret_cast<std::uint32_t*>(base() + baseBytes(m_capacity)); }
    std::uint32_t& textGarbage() { return *reinterpret_cast<std::uint32_t*>(base() + baseBytes(m_capacity) + 4); }
    char* textBytes() { return base() + baseBytes(m_capacity) + 8; }
    const char* textBytes() const { return base() + baseBytes(m_capacity) + 8; }

    std::uint16_t m_count;
    std::uint16_t m_capacity;
    std::uint32_t m_textCapacity;
};

CellStore::CellStore() = default;

CellStore::~CellStore() { clear(); }

CellStore::RowCells* CellStore::rowAt(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_rows.size() ? m_rows[row] : nullptr;
}

CellStore::RowCells& CellStore::obtainRow(int row) {
    // The row must not be negative, as the cast would turn it into a huge size. The returned
    // reference holds only until the next insert or long text of that row.
    if (static_cast<std::size_t>(row) >= m_rows.size())
        m_rows.resize(static_cast<std::size_t>(row) + 1, nullptr);
    if (!m_rows[row])
        m_rows[row] = RowCells::create(m_rowLength);
    return *m_rows[row];
}

// Limits the first allocation to 16 cells, so wide sheets do not pay for full rows; a longer row
// grows in insert. Rows that exist already keep their capacity.
void CellStore::setRowLength(int cells) { m_rowLength = std::clamp(cells, 1, 16); }

void CellStore::dropRowIfEmpty(int row) {
    RowCells* cells = rowAt(row);
    if (cells && cells->count() == 0) {
        RowCells::destroy(cells);
        m_rows[row] = nullptr;
    }
}

// Decodes a cell without changing the store. The tag is given as a pointer into the cell's slot,
// so it must not be used after that cell is changed or removed.
void CellStore::view(const RowCells& cells, int index, CellView& out) const {
    out = CellView{};
    out.col = cells.colAt(index);
    switch (const std::uint8_t kind = cells.kindAt(index)) {
    case kNumber:
        out.isNumber = true;
        out.number = numberOf(cells.payloadAt(index));
        break;
    case kFormula:
        out.formula = static_cast<std::uint32_t>(cells.payloadAt(index));
        break;
    case kExtended: {
        const Cell& cell = m_extras[cells.payloadAt(index)]->cell;
        out.formula = cell.formula;
        out.text = cell.text;
        out.tag = cell.tag ? &*cell.tag : nullptr;
        break;
    }
    default:
        (void)kind;
        // Both text kinds end up here, the long one and the nine short ones, and textAt tells them
        // apart.
        out.text = cells.textAt(index);
    }
}

bool CellStore::get(int col, int row, CellView& out) const {
    const RowCells* cells = rowAt(row);
    const int i = cells ? cells->find(col) : -1;
    if (i < 0)
        return false;
    view(*cells, i, out);
    return true;
}

bool CellStore::has(int col, int row) const {
    const RowCells* cells = rowAt(row);
    return cells && cells->find(col) >= 0;
}

std::uint32_t CellStore::formulaAt(int col, int row) const {
    CellView v;
    return get(col, row, v) ? v.formula : kNoFormula;
}

std::uint32_t CellStore::newExtra(Cell cell) {
    std::uint32_t index;
    if (!m_freeExtras.empty()) {
        index = m_freeExtras.back();
        m_freeExtras.pop_back();
        // Slots are reused by number, and the vector is not compacted, because the payloads of
        // other tagged cells hold their own slot numbers.
        m_extras[index] = std::make_unique<Extra>();
    } else {
        index = static_cast<std::uint32_t>(m_extras.size());
        m_extras.push_back(std::make_unique<Extra>());
    }
    m_extras[index]->cell = std::move(cell);
    return index;
}

void CellStore::freeExtra(std::uint32_t index) {
    m_extras[index].reset();
    m_freeExtras.push_back(index);
}

// For a tagged cell the slot is freed while the row still holds its number. The caller must then
// remove or overwrite the cell without going through erase, which would free the slot a second
// time.
Cell CellStore::takeAt(RowCells& cells, int index) {
    if (cells.kindAt(index) == kExtended) {
        const auto extra = static_cast<std::uint32_t>(cells.payloadAt(index));
        Cell cell = std::move(m_extras[extra]->cell);
        freeExtra(extra);
        return cell;
    }
    CellView v;
    view(cells, index, v);
    return Cell::of(v);
}

bool CellStore::setValue(int col, int row, std::string_view text, std::uint32_t& replaced) {
    replaced = kNoFormula;
    RowCells* cells = rowAt(row);
    int i = cells ? cells->find(col) : -1;
    // A tagged cell keeps its text as written, with no conversion to a number, and stays stored
    // when the text is empty, since the tag alone is reason to keep it.
    if (i >= 0 && cells->kindAt(i) == kExtended) {
        Cell& cell = m_extras[cells->payloadAt(i)]->cell;
        replaced = cell.formula;
        cell.formula = kNoFormula;
        cell.text = std::string(text);
        return true;
    }
    if (i >= 0 && cells->kindAt(i) == kFormula)
        replaced = static_cast<std::uint32_t>(cells->payloadAt(i));
    if (text.empty()) {
        if (i < 0)
            return false;
        erase(col, row);
        return true;
    }
    if (i < 0) {
        cells = &obtainRow(row);
        // The insert may move the block, so the pointer is read from the index again afterwards.
        i = RowCells::insert(m_rows[row], col);
        cells = m_rows[row];
        ++m_cellCount;
    }
    double x = 0;
    // "12.5" is stored as a number, while "1.50" would read back differently and goes to setText.
    if (keptAsNumber(text, x))
        cells->setPayload(i, kNumber, bitsOf(x));
    else
        RowCells::setText(m_rows[row], i, text);
    return true;
}

void CellStore::setFormula(int col, int row, std::uint32_t formula) {
    RowCells* cells = rowAt(row);
    int i = cells ? cells->find(col) : -1;
    if (i >= 0 && cells->kindAt(i) == kExtended) {
        Cell& cell = m_extras[cells->payloadAt(i)]->cell;
        cell.text.clear();
        cell.formula = formula;
        return;
    }
    if (i < 0) {
        obtainRow(row);
        i = RowCells::insert(m_rows[row], col);
        ++m_cellCount;
    }
    m_rows[row]->setPayload(i, kFormula, formula);
}

void CellStore::setTag(int col, int row, std::string_view tag) {
    RowCells* cells = rowAt(row);
    int i = cells ? cells->find(col) : -1;
    if (tag.empty()) {
        if (i < 0 || cells->kindAt(i) != kExtended)
            return;
        Cell cell = takeAt(*cells, i);
        // The slot was freed by takeAt, so the cell is turned into a plain number first; otherwise
        // erase would free that slot again. The put below stores the value or formula anew, and a
        // cell that had only its tag disappears.
        cells->setPayload(i, kNumber, 0); // its extra is free already
        erase(col, row);
        cell.tag.reset();
        put(col, row, cell);
        return;
    }
    if (i >= 0 && cells->kindAt(i) == kExtended) {
        m_extras[cells->payloadAt(i)]->cell.tag = std::string(tag);
        return;
    }
    // An existing value or formula is taken along into the new slot, and the row's cell keeps its
    // place with only its kind and payload changed.
    Cell cell(col);
    if (i >= 0) {
        cell = takeAt(*cells, i);
    } else {
        obtainRow(row);
        i = RowCells::insert(m_rows[row], col);
        ++m_cellCount;
    }
    cell.tag = std::string(tag);
    m_rows[row]->setPayload(i, kExtended, newExtra(std::move(cell)));
}

void CellStore::put(int col, int row, const Cell& cell) {
    // Clears whatever was there, including a tag. An old formula's number is not handed back, so a
    // caller that must release it has to read it before.
    erase(col, row);
    if (cell.tag) {
        setTag(col, row, *cell.tag);
        Cell& stored = m_extras[m_rows[row]->payloadAt(m_rows[row]->find(col))]->cell;
        stored.text = cell.text;
        stored.formula = cell.formula;
    } else if (cell.formula != kNoFormula) {
        setFormula(col, row, cell.formula);
    } else {
        setValue(col, row, cell.text);
    }
}

void CellStore::erase(int col, int row) {
    RowCells* cells = rowAt(row);
    const int i = cells ? cells->find(col) : -1;
    if (i < 0)
        return;
    // The slot number is in the payload, so it must be read before the cell is removed.
    if (cells->kindAt(i) == kExtended)
        freeExtra(static_cast<std::uint32_t>(cells->payloadAt(i)));
    cells->remove(i, i + 1);
    --m_cellCount;
    dropRowIfEmpty(row);
}

void CellStore::clear() {
    for (RowCells* cells : m_rows)
        RowCells::destroy(cells);
    m_rows.clear();
    m_extras.clear();
    m_freeExtras.clear();
    m_cellCount = 0;
}

int CellStore::nextRow(int row, int last) const {
    // A negative last row gives an empty search, so kAll must be turned into a real row number
    // before it gets here or into forEachIn and extract.
    const std::size_t end = last < 0 ? 0 : std::min(m_rows.size(), static_cast<std::size_t>(last) + 1);
    for (std::size_t r = static_cast<std::size_t>(std::max(row, 0)); r < end; ++r)
        if (m_rows[r])
            return static_cast<int>(r);
    return -1;
}

std::size_t CellStore::cellCount() const { return m_cellCount; }

std::size_t CellStore::memoryBytes() const {
    // Capacities are counted rather than sizes, because spare room is allocated too.
    std::size_t bytes = m_rows.capacity() * sizeof(RowCells*) + m_extras.capacity() * sizeof(void*);
    for (const RowCells* cells : m_rows)
        if (cells)
            bytes += cells->bytes();
    for (const auto& extra : m_extras)
        if (extra)
            bytes += sizeof(Extra) + extra->cell.text.capacity();
    return bytes;
}

void CellStore::forEachIn(const CellRange& range,
                          const std::function<bool(int row, const CellView& cell)>& visit) const {
    CellView v;
    for (int r = nextRow(range.row1, range.row2); r >= 0; r = nextRow(r + 1, range.row2)) {
        const RowCells& cells = *m_rows[r];
        // Columns are sorted, so the walk starts by binary search and ends at the first column
        // past the range. One CellView is refilled for each visit, so a visitor must not keep a
        // pointer to it.
        for (int i = cells.lowerBound(range.col1); i < cells.count() && cells.colAt(i) <= range.col2; ++i) {
            view(cells, i, v);
            if (!visit(r, v))
                return;
        }
    }
}

void CellStore::remapRows(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed) {
    // Row 0, the header line, is never moved.
    const auto first = static_cast<std::size_t>(std::max(firstAffected, 1));
    if (first >= m_rows.size())
        return;
    // The affected entries are taken out of the index before they are placed again. If rows 3 and
    // 4 each moved down by one in place, writing row 3 to entry 4 would lose the old row 4.
    std::vector<RowCells*> moved(m_rows.begin() + static_cast<long>(first), m_rows.end());
    m_rows.resize(first);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        RowCells* cells = moved[i];
        if (!cells)
            continue;
        int target = static_cast<int>(first + i);
        if (!map.mapRow(target)) {
            for (int c = 0; c < cells->count(); ++c)
                removed.push_back(takeAt(*cells, c));
            m_cellCount -= static_cast<std::size_t>(cells->count());
            RowCells::destroy(cells);
            continue;
        }
        if (static_cast<std::size_t>(target) >= m_rows.size())
            m_rows.resize(static_cast<std::size_t>(target) + 1, nullptr);
        // The entry is overwritten without a look at its contents, so the map must give each kept
        // row a target of its own. The block holds no row number, so moving the pointer is enough.
        m_rows[target] = cells;
    }
}

void CellStore::remapColumns(const ReferenceMap& map, int firstAffected, std::vector<Cell>& removed) {
    for (int r = nextRow(0); r >= 0; r = nextRow(r + 1)) {
        RowCells& cells = *m_rows[r];
        bool moved = false;
        // Deleted cells go from the back, so that the indices before stay.
        const int from = cells.lowerBound(std::max(firstAffected, 1));
        for (int i = cells.count() - 1; i >= from; --i) {
            int col = cells.colAt(i);
            if (map.mapColumn(col)) {
                moved = moved || col != cells.colAt(i);
                // The columns may be out of order until the sort below, so lowerBound and find
                // must not be used on this row inside the loop.
                cells.setCol(i, col);
                continue;
            }
            removed.push_back(takeAt(cells, i));
            cells.remove(i, i + 1);
            --m_cellCount;
        }
        if (moved)
            cells.sortByColumn();
        dropRowIfEmpty(r);
    }
}

std::vector<std::pair<CellRef, Cell>> CellStore::extract(const CellRange& range) {
    std::vector<std::pair<CellRef, Cell>> out;
    for (int r = nextRow(range.row1, range.row2); r >= 0; r = nextRow(r + 1, range.row2)) {
        RowCells& cells = *m_rows[r];
        const int from = cells.lowerBound(range.col1);
        int to = from;
        // takeAt leaves the row's cells in place, so the indices stay valid during the walk, and
        // one remove afterwards closes the gap in a single move.
        for (; to < cells.count() && cells.colAt(to) <= range.col2; ++to)
            out.emplace_back(CellRef{cells.colAt(to), r}, takeAt(cells, to));
        cells.remove(from, to);
        m_cellCount -= static_cast<std::size_t>(to - from);
        dropRowIfEmpty(r);
    }
    return out;
}

} // namespace grid
