window.__NUVRA_BUILD__ = {"assetHash":"sha256:b098dcb36ee7f27cb5204c9018661339f393a91d4c7e2205314d762e03ac57ad"};
