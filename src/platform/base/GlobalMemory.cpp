/*
 * Backs each handle with a heap-allocated GlobalBlock and records the live ones in a set inside
 * one process-wide State. An operation on a handle looks it up in that set before reading the
 * block, which is how a null or freed handle is refused without being dereferenced. Blocks enter
 * the set in allocate and leave it in free; a locked block can be neither freed nor resized.
 */
#include "platform/base/GlobalMemory.h"

#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace base {

struct GlobalBlock {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    int locks = 0;
};

namespace {

struct State {
    std::unordered_set<GlobalBlock*> live;
    bool failAllocation = false;
    bool failLock = false;
};

State& state() {
    static State s;
    return s;
}

bool isLive(GlobalHandle handle) { return handle && state().live.count(handle) != 0; }

// Reads and clears the flag together, so an armed failure hits one call.
bool takeFailure(bool& flag) {
    bool fail = flag;
    flag = false;
    return fail;
}

} // namespace

GlobalHandle GlobalMemory::allocate(std::size_t size) {
    if (takeFailure(state().failAllocation))
        return nullptr;
    // One byte more than asked, so that a zero-size block still has an address.
    auto* data = static_cast<unsigned char*>(std::calloc(size + 1, 1));
    if (!data)
        return nullptr;
    auto* block = new GlobalBlock{data, size, 0};
    state().live.insert(block);
    return block;
}

void* GlobalMemory::lock(GlobalHandle handle) {
    // The order matters: an invalid handle returns before takeFailure runs, so it does not use up
    // an armed lock failure.
    if (!isLive(handle) || takeFailure(state().failLock))
        return nullptr;
    ++handle->locks;
    return handle->data;
}

bool GlobalMemory::unlock(GlobalHandle handle) {
    if (!isLive(handle) || handle->locks == 0)
        return false;
    --handle->locks;
    return true;
}

bool GlobalMemory::free(GlobalHandle handle) {
    if (!isLive(handle) || handle->locks != 0)
        return false;
    state().live.erase(handle);
    std::free(handle->data);
    delete handle;
    return true;
}

std::size_t GlobalMemory::size(GlobalHandle handle) { return isLive(handle) ? handle->size : 0; }

bool GlobalMemory::reallocate(GlobalHandle handle, std::size_t size) {
    if (!isLive(handle) || handle->locks != 0 || takeFailure(state().failAllocation))
        return false;
    auto* data = static_cast<unsigned char*>(std::realloc(handle->data, size + 1));
    // A failed realloc leaves the old memory in place, so the handle stays usable with its old
    // size.
    if (!data)
        return false;
    // Growing from 4 to 8 bytes clears offsets 4 to 8: the four new bytes and the spare one behind
    // them.
    if (size > handle->size)
        std::memset(data + handle->size, 0, size + 1 - handle->size);
    handle->data = data;
    handle->size = size;
    return true;
}

int GlobalMemory::lockCount(GlobalHandle handle) { return isLive(handle) ? handle->locks : 0; }

std::size_t GlobalMemory::liveBlocks() { return state().live.size(); }

void GlobalMemory::failNext(Failure failure) {
    if (failure == Failure::NextAllocation)
        state().failAllocation = true;
    else
        state().failLock = true;
}

} // namespace base
