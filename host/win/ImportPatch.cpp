/*
 * Walks the import tables of a module already mapped into memory and swaps one function address in
 * them. ReplaceImport finds the DLL's descriptor, then the function by name, and Exchange writes
 * the new address. Only calls made through that module's table are redirected.
 */
#include "ImportPatch.h"

#include <cstring>

namespace {

// Offsets in the image's headers and tables count from the module's base address.
template <typename T> T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

const IMAGE_IMPORT_DESCRIPTOR* FindImportedDll(HMODULE module, const char* dll) {
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const IMAGE_NT_HEADERS* headers = At<IMAGE_NT_HEADERS>(module, dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    // The descriptors have no count; one with a zero Name ends them.
    for (const IMAGE_IMPORT_DESCRIPTOR* entry =
             At<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        // DLL names are compared without regard to case, function names further down exactly.
        if (_stricmp(At<char>(module, entry->Name), dll) == 0)
            return entry;
    }
    return nullptr;
}

void* Exchange(ULONG_PTR* slot, void* replacement) {
    DWORD protection;
    // The table's page may be read-only, so it is made writable for the one store and then gets
    // its former protection back.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
        return nullptr;
    void* previous = reinterpret_cast<void*>(*slot);
    *slot = reinterpret_cast<ULONG_PTR>(replacement);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

} // namespace

void* ReplaceImport(HMODULE module, const char* dll, const char* function, void* replacement) {
    const IMAGE_IMPORT_DESCRIPTOR* entry = FindImportedDll(module, dll);
    if (!entry || entry->OriginalFirstThunk == 0)
        return nullptr;
    // The lookup table keeps the names; the address table at the same index is what calls use.
    const IMAGE_THUNK_DATA* names = At<IMAGE_THUNK_DATA>(module, entry->OriginalFirstThunk);
    IMAGE_THUNK_DATA* addresses = At<IMAGE_THUNK_DATA>(module, entry->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
        // An import by ordinal has no name to compare. Both pointers still advance, which keeps
        // the tables in step.
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
            continue;
        const IMAGE_IMPORT_BY_NAME* byName =
            At<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData));
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
            return Exchange(reinterpret_cast<ULONG_PTR*>(&addresses->u1.Function), replacement);
    }
    return nullptr;
}
