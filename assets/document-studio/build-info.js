window.__NUVRA_BUILD__ = {"assetHash":"sha256:bba288a868feb33c4b0c9e3f5ac2d47781f6aa3aecec73a14641d17e1d0e664d"};
