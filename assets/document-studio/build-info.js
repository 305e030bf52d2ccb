window.__NUVRA_BUILD__ = {"assetHash":"sha256:881b4ff9eb9f440e621f228220da34654b3056a3ffba16ea64100baf41546f2b"};
