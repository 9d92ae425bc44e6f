// The translation unit that owns the areas' shared precompiled header (client/pch.h).
