// The precompiled header targets need one source of their own.
